// The mold-opening-controller entry point: its text and alteration keys, key
// table and derived values.
#include <cmath>

#include "MOC_Model.h"
#include "TessalyIntake.h"

namespace {

// The pointer-to-member lets one loop in ReadTessalyPairs copy any CString field of ModelParam by
// its key name.
struct TextKey {
    const wchar_t* key;
    CString ModelParam::*field;
};
// Type and Order are kept by the parameter map itself.
const TextKey kTextKeys[] = {
    {L"Char", &ModelParam::Char}, {L"No", &ModelParam::No},       {L"Color", &ModelParam::Color},
    {L"SSS", &ModelParam::SSS},   {L"null1", &ModelParam::null1}, {L"null3", &ModelParam::null3},
    {L"null4", &ModelParam::null4}, {L"CS", &ModelParam::CS},
};

// Like TextKey, but for the double fields that ReadTessalyPairs parses and may record as ordered.
struct AlterationKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// A value counts as ordered only when it is above kOrderedAbove. The record's starting -1 stays
// unordered, while a sent "0" counts (0 > -0.5). Such a value sets the field and appends its key
// to add.
const AlterationKey kAlterationKeys[] = {
    {L"MC", &ModelParam::MC}, {L"YC", &ModelParam::YC}, {L"LC", &ModelParam::LC},
    {L"SC", &ModelParam::SC}, {L"TC", &ModelParam::TC}, {L"EC", &ModelParam::EC},
    {L"BD", &ModelParam::BD},
};
// An alteration counts as ordered above this value (the record starts them at -1).
const double kOrderedAbove = -0.5;

// Pairs a map key with a double field of ModelParam. ReadTessalyKeys fills every field in
// kDimensionKeys from the map, in table order.
struct DimensionKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// Intake order. "C", "B" and "e" are read twice into the same field; "n" goes
// to nn (and is replaced by "nn" below); key TC feeds the dimension TCD here
// and, as an ordered alteration, the alteration TC.
const DimensionKey kDimensionKeys[] = {
    {L"ee", &ModelParam::ee}, {L"emin", &ModelParam::emin}, {L"e", &ModelParam::e},
    {L"n", &ModelParam::nn}, {L"t1", &ModelParam::t1}, {L"t2", &ModelParam::t2},
    {L"DD", &ModelParam::DD}, {L"DK", &ModelParam::DK}, {L"WL", &ModelParam::WL},
    {L"ST", &ModelParam::ST}, {L"RB", &ModelParam::RB}, {L"BBB", &ModelParam::BBB},
    {L"D", &ModelParam::D}, {L"PD", &ModelParam::PD}, {L"dd", &ModelParam::dd},
    {L"d", &ModelParam::d}, {L"d1", &ModelParam::d1}, {L"d2", &ModelParam::d2},
    {L"P", &ModelParam::P}, {L"K", &ModelParam::K}, {L"C", &ModelParam::C},
    {L"MOC", &ModelParam::MOC}, {L"TB", &ModelParam::TB}, {L"U", &ModelParam::U},
    {L"RF", &ModelParam::RF}, {L"a1", &ModelParam::a1}, {L"M3", &ModelParam::M3},
    {L"I", &ModelParam::I}, {L"O", &ModelParam::O}, {L"L", &ModelParam::L},
    {L"L1", &ModelParam::L1}, {L"L2", &ModelParam::L2}, {L"L3", &ModelParam::L3},
    {L"LS", &ModelParam::LS}, {L"l", &ModelParam::l}, {L"LL", &ModelParam::LL},
    {L"LLL", &ModelParam::LLL}, {L"LL1", &ModelParam::LL1}, {L"LL2", &ModelParam::LL2},
    {L"LL3", &ModelParam::LL3}, {L"l1", &ModelParam::l1}, {L"ll", &ModelParam::ll},
    {L"B", &ModelParam::B}, {L"C", &ModelParam::C}, {L"C4", &ModelParam::C4},
    {L"C5", &ModelParam::C5}, {L"C6", &ModelParam::C6}, {L"C7", &ModelParam::C7},
    {L"C8", &ModelParam::C8}, {L"V", &ModelParam::V}, {L"M", &ModelParam::M},
    {L"A", &ModelParam::A}, {L"A1", &ModelParam::A1}, {L"D1", &ModelParam::D1},
    {L"D2", &ModelParam::D2}, {L"D3", &ModelParam::D3}, {L"D4", &ModelParam::D4},
    {L"D5", &ModelParam::D5}, {L"RL", &ModelParam::RL}, {L"BL", &ModelParam::BL},
    {L"P1", &ModelParam::P1}, {L"B", &ModelParam::B}, {L"E", &ModelParam::E},
    {L"e", &ModelParam::e}, {L"F", &ModelParam::F}, {L"G", &ModelParam::G},
    {L"H", &ModelParam::H}, {L"H1", &ModelParam::H1}, {L"H2", &ModelParam::H2},
    {L"N", &ModelParam::N}, {L"LW", &ModelParam::LW}, {L"GS", &ModelParam::GS},
    {L"Q", &ModelParam::Q}, {L"R", &ModelParam::R}, {L"S", &ModelParam::S},
    {L"T", &ModelParam::T}, {L"t", &ModelParam::t}, {L"Y", &ModelParam::Y},
    {L"E1", &ModelParam::E1}, {L"W", &ModelParam::W}, {L"SR", &ModelParam::SR},
    {L"Rc1", &ModelParam::Rc1}, {L"Rc2", &ModelParam::Rc2}, {L"R1", &ModelParam::R1},
    {L"J", &ModelParam::J}, {L"KA", &ModelParam::KA}, {L"h4", &ModelParam::h4},
    {L"h5", &ModelParam::h5}, {L"d3", &ModelParam::d3}, {L"RC", &ModelParam::RC},
    {L"FC", &ModelParam::FC}, {L"ST1", &ModelParam::ST1}, {L"LH", &ModelParam::LH},
    {L"DDD", &ModelParam::DDD}, {L"HA", &ModelParam::HA}, {L"d6", &ModelParam::d6},
    {L"RRR", &ModelParam::RRR}, {L"NM", &ModelParam::NM}, {L"MMM", &ModelParam::MMM},
    {L"M1", &ModelParam::M1}, {L"ddd3", &ModelParam::ddd3}, {L"RA", &ModelParam::RA},
    {L"RX", &ModelParam::RX}, {L"SXR", &ModelParam::SXR}, {L"RD", &ModelParam::RD},
    {L"HD", &ModelParam::HD}, {L"h3", &ModelParam::h3}, {L"O_D", &ModelParam::O_D},
    {L"ORZ", &ModelParam::ORZ}, {L"L16", &ModelParam::L16}, {L"L17", &ModelParam::L17},
    {L"TA", &ModelParam::TA}, {L"TL", &ModelParam::TL}, {L"PX", &ModelParam::PX},
    {L"PW", &ModelParam::PW}, {L"h6", &ModelParam::h6}, {L"A2", &ModelParam::A2},
    {L"SH", &ModelParam::SH}, {L"SAH", &ModelParam::SAH}, {L"SAR", &ModelParam::SAR},
    {L"SB", &ModelParam::SB}, {L"h_01", &ModelParam::h_01}, {L"h_04", &ModelParam::h_04},
    {L"h_06", &ModelParam::h_06}, {L"h_08", &ModelParam::h_08}, {L"h1_01", &ModelParam::h1_01},
    {L"h1_04", &ModelParam::h1_04}, {L"h1_06", &ModelParam::h1_06},
    {L"h1_08", &ModelParam::h1_08}, {L"L41_01", &ModelParam::L41_01},
    {L"L41_04", &ModelParam::L41_04}, {L"L41_06", &ModelParam::L41_06},
    {L"L41_08", &ModelParam::L41_08}, {L"L51_01", &ModelParam::L51_01},
    {L"L51_04", &ModelParam::L51_04}, {L"L51_06", &ModelParam::L51_06},
    {L"L51_08", &ModelParam::L51_08}, {L"A_01", &ModelParam::A_01}, {L"A_04", &ModelParam::A_04},
    {L"A_06", &ModelParam::A_06}, {L"A_08", &ModelParam::A_08}, {L"L16_01", &ModelParam::L16_01},
    {L"L16_04", &ModelParam::L16_04}, {L"L16_06", &ModelParam::L16_06},
    {L"L16_08", &ModelParam::L16_08}, {L"L17_01", &ModelParam::L17_01},
    {L"L17_04", &ModelParam::L17_04}, {L"L17_06", &ModelParam::L17_06},
    {L"L17_08", &ModelParam::L17_08}, {L"L4_01", &ModelParam::L4_01},
    {L"L4_04", &ModelParam::L4_04}, {L"L4_06", &ModelParam::L4_06},
    {L"L4_08", &ModelParam::L4_08}, {L"L5_01", &ModelParam::L5_01},
    {L"L5_04", &ModelParam::L5_04}, {L"L5_06", &ModelParam::L5_06},
    {L"L5_08", &ModelParam::L5_08}, {L"NM_201", &ModelParam::NM_201},
    {L"NM_204", &ModelParam::NM_204}, {L"NM_206", &ModelParam::NM_206},
    {L"NM_208", &ModelParam::NM_208}, {L"PZD", &ModelParam::PZD}, {L"PZ", &ModelParam::PZ},
    {L"GD", &ModelParam::GD}, {L"GL", &ModelParam::GL}, {L"h1", &ModelParam::h1},
    {L"d4", &ModelParam::d4}, {L"d5", &ModelParam::d5}, {L"L41", &ModelParam::L41},
    {L"L51", &ModelParam::L51}, {L"L4", &ModelParam::L4}, {L"L5", &ModelParam::L5},
    {L"PO", &ModelParam::PO}, {L"TC", &ModelParam::TCD}, {L"null2", &ModelParam::null2},
    {L"HB", &ModelParam::HB}, {L"Te", &ModelParam::Te}, {L"AE", &ModelParam::AE},
    {L"R_LA", &ModelParam::R_LA}, {L"SU", &ModelParam::SU}, {L"E_FA", &ModelParam::E_FA},
    {L"E_SD", &ModelParam::E_SD},
};

// Series that apply an ordered length themselves.
const wchar_t* const kOwnLengthSeries[] = {
    L"G-TARV",       L"G-TARVQV",      L"G-TARVU",      L"G-TARVUQV",    L"G-TARVRQV",
    L"F-NI-PW70",    L"F-NI-PW140",    L"F-NIQV-PW70",  L"F-NIQV-PW140", L"F-NIQVJ-PW70",
    L"F-NIQVJ-PW140", L"F-NIJ-PW70",   L"F-NIJ-PW140",  L"F-NI-PW210",   L"F-NIJ-PW210",
};
// The template collar (ClassType 25) shortens or lengthens its part to LC itself
// and needs the catalog L for it; its Type carries this code.
const wchar_t kCollarSeries[] = L"GAZEZ";

// True for an exact match on one of the listed series, or for any Type that contains "GAZEZ"
// anywhere in it. A true result makes step 7 of ReadTessalyKeys leave L and LL as read.
bool AppliesOwnLength(const CString& type) {
    for (const auto* s : kOwnLengthSeries)
        if (type == CString(s)) return true;
    return type.Find(kCollarSeries) >= 0;
}

// Reads the key through the map only when it was sent, and the value is dropped. The text and
// alteration keys, whose values come from the raw pairs, are thus also read via the map.
void MarkIfSent(ParamMap& m, const wchar_t* key) {
    if (m.Contains(key)) m.Get(key);
}

}  // namespace

// mm is read from "m" while M is (near) zero. The other long forms (dd, ll,
// ee) win by their own value, not by a control, and are not listed here.
const kelvara_alternate_key kTessalyAlternateKeys[] = {
    {"M", "m", "mm"},
};
// Counted by the macro, so the count follows the table.
const int kTessalyAlternateKeyCount = KELVARA_COUNT_OF(kTessalyAlternateKeys);

// Walks the raw pairs by index, so a duplicated key is seen each time. Text keys are copied
// verbatim, and alteration keys are parsed and kept only when ordered. Every other key is left for
// ReadTessalyKeys. A repeated ordered alteration overwrites its field and takes a second slot in
// add.
void ReadTessalyPairs(const CStringArray& names, const CStringArray& values, ModelParam& r) {
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        // There must be a value for every name, or it throws before reading index i. Extra values
        // beyond the names are ignored.
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        const CString& text = values.GetAt(i);
        bool isText = false;
        for (const auto& t : kTextKeys) {
            if (key == CString(t.key)) {
                r.*t.field = text;
                isText = true;
                break;
            }
        }
        if (isText) continue;
        for (const auto& a : kAlterationKeys) {
            if (key != CString(a.key)) continue;
            const double value = ParseDouble(text);
            // For example, "-1" leaves the field and add untouched, while "2.5" sets the field to
            // 2.5 and records the key.
            if (value > kOrderedAbove) {
                r.*a.field = value;
                // The record holds five names; later ones are dropped.
                if (r.addCount < ModelParam::kMaxAdd) r.add[r.addCount++] = key;
            }
            break;
        }
    }
}

// The steps run in order, and each later step overrides an earlier one. Dimensions load first,
// then long forms, then ordered thickness, E, length and bore. The alteration fields (TC, EC, LC,
// BD) must already be set by ReadTessalyPairs, which the intake lambdas call first.
void ReadTessalyKeys(ParamMap& m, ModelParam& r) {
    for (const auto& k : kDimensionKeys) r.*k.field = m[k.key];
    for (const auto& t : kTextKeys) MarkIfSent(m, t.key);
    for (const auto& a : kAlterationKeys) MarkIfSent(m, a.key);

    // 1-3. Long forms of d, l and e.
    if (r.dd > 0) {
        // For example, dd = 12 replaces whatever "d" gave. "d" is marked unused so that it is not
        // reported as applied.
        r.d = r.dd;
        m.MarkUnused(L"d");
    }
    if (r.ll > 0) {
        r.l = r.ll;
        m.MarkUnused(L"l");
    }
    // Runs after the ll step, so a sent ll = 40 becomes l = 40 and then LL = 40. Step 7 may still
    // shorten that LL.
    if (r.l > 0) {
        r.LL = r.l;
        m.MarkUnused(L"LL");
    }
    if (r.ee > 0) {
        r.e = r.ee;
        m.MarkUnused(L"e");
    }
    // 4. Texts of their own; "n" has no lasting effect.
    r.aa = m[L"aa"];
    r.bb = m[L"bb"];
    r.nn = m[L"nn"];
    m.MarkUnused(L"n");
    r.hh = m[L"hh"];
    const kelvara_alternate_key& mKeys = kTessalyAlternateKeys[0];
    // While |M| < 0.1 (say M = 0.05), mm comes from "m". Otherwise (say M = 6) it comes from "mm".
    // Index 0 is the only row of kTessalyAlternateKeys.
    r.mm = m[CString(std::fabs(r.M) < 0.1 ? mKeys.short_key : mKeys.long_key)];
    // 5-6. Thickness and E ordered.
    if (r.TC > 0) {
        r.T = r.TC;
        m.MarkUnused(L"T");
    }
    if (r.EC > 0) {
        r.E = r.EC;
        m.MarkUnused(L"E");
    }
    // 7. Length ordered: the overall length LL loses what L loses.
    if (r.LC > 0 && !AppliesOwnLength(r.Type)) {
        r.LL = r.LL - (r.L - r.LC);
        r.L = r.LC;
    }
    // 8. Bore ordered: the bore of the sizes 25, 32 and 38.
    if (r.BD > 0) {
        // Only A of exactly 25, 32 or 38 picks a bore (13.5, 16.5 or 20.5). Any other A leaves d
        // as read, even with BD ordered. The value of BD itself is not used beyond being above 0.
        double bore = 0;
        if (r.A == 25) bore = 13.5;
        else if (r.A == 32) bore = 16.5;
        else if (r.A == 38) bore = 20.5;
        if (bore > 0) {
            r.d = bore;
            m.MarkUnused(L"d");
        }
    }
}

// The map is local to this call. The lambda runs the pairs before the keys so that the ordered
// alterations are in place when ReadTessalyKeys tests them. The no-op second callback means this
// series takes no attribute of its own.
void ReadTessalyInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec) {
    ParamMap map;
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) {
            ReadTessalyPairs(names, values, r);
            ReadTessalyKeys(m, r);
        },
        [](const CString&, const CString&, ModelParam&) {});  // no attribute of its own
}

// Runs the same two readers in the same order as ReadTessalyInput, so the unused keys reported
// match the MarkUnused calls of a real intake. Keep the two lambdas identical.
std::vector<CString> TessalyUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(names, values, [&](ParamMap& m, ModelParam& r) {
        ReadTessalyPairs(names, values, r);
        ReadTessalyKeys(m, r);
    });
}

// Each call starts from a fresh default record, reads it, then hands it to FinishEntry with
// DispatchModel as the builder.
void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                         SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                         CStringArray& outList) {
    ModelParam rec;
    ReadTessalyInput(names, values, attrNames, attrValues, rec);
    FinishEntry(rec, DispatchModel, model, pos, outList);
}
