// The sprue-bushing entry point: key table, alternate keys, alteration
// defaults and the merges of the runner keys.
#include <cmath>
#include <iterator>

#include "BrondelIntake.h"
#include "SBALR_Model.h"

namespace {

using Field = double ModelParam::*;

struct Key {
    const wchar_t* key;
    Field field;
};

// Dimensions read as sent (0 when absent), in intake order.
const Key kPlainKeys[] = {
    {L"A", &ModelParam::A},   {L"B", &ModelParam::B},       {L"CW", &ModelParam::CW},
    {L"D", &ModelParam::D},   {L"D1", &ModelParam::D1},     {L"D2", &ModelParam::D2},
    {L"F", &ModelParam::F},   {L"G", &ModelParam::G},       {L"H", &ModelParam::H},
    {L"L", &ModelParam::L},   {L"M", &ModelParam::M},       {L"N", &ModelParam::N},
    {L"P", &ModelParam::P},   {L"P1", &ModelParam::P1},     {L"Q", &ModelParam::Q},
    {L"R", &ModelParam::R},   {L"S", &ModelParam::S},       {L"V", &ModelParam::V},
    {L"SR", &ModelParam::SR}, {L"X", &ModelParam::X},       {L"Y", &ModelParam::Y},
    {L"t1", &ModelParam::t1}, {L"null2", &ModelParam::null2},
};

// Alterations that read -1 (not ordered) when absent or zero.
const Key kFlagKeys[] = {
    {L"BC", &ModelParam::BC}, {L"BN", &ModelParam::BN}, {L"NC", &ModelParam::NC},
    {L"KP", &ModelParam::KP}, {L"KC", &ModelParam::KC}, {L"WKC", &ModelParam::WKC},
    {L"ZC", &ModelParam::ZC}, {L"RC", &ModelParam::RC}, {L"FC", &ModelParam::FC},
    {L"LC", &ModelParam::LC}, {L"TFC", &ModelParam::TFC},
};

// Runner keys, by section; the order is the order of precedence of their
// merge into W, R2 and Qh (the first positive one wins).
const Key kTrapezoidRunners[] = {
    {L"AIW", &ModelParam::AIW}, {L"AHW", &ModelParam::AHW}, {L"AXW", &ModelParam::AXW},
    {L"ATW", &ModelParam::ATW}, {L"AJW", &ModelParam::AJW}, {L"ALW", &ModelParam::ALW},
    {L"APW", &ModelParam::APW}, {L"AKW", &ModelParam::AKW}, {L"AEW", &ModelParam::AEW},
    {L"AUW", &ModelParam::AUW}, {L"ACW", &ModelParam::ACW},
};
const Key kRoundRunners[] = {
    {L"BIR", &ModelParam::BIR}, {L"BHR", &ModelParam::BHR}, {L"BXR", &ModelParam::BXR},
    {L"BTR", &ModelParam::BTR}, {L"BJR", &ModelParam::BJR}, {L"BLR", &ModelParam::BLR},
    {L"BPR", &ModelParam::BPR}, {L"BKR", &ModelParam::BKR}, {L"BER", &ModelParam::BER},
    {L"BUR", &ModelParam::BUR}, {L"BCR", &ModelParam::BCR},
};
const Key kUShapeRunners[] = {
    {L"CIQ", &ModelParam::CIQ}, {L"CHQ", &ModelParam::CHQ}, {L"CXQ", &ModelParam::CXQ},
    {L"CTQ", &ModelParam::CTQ}, {L"CJQ", &ModelParam::CJQ}, {L"CLQ", &ModelParam::CLQ},
    {L"CPQ", &ModelParam::CPQ}, {L"CKQ", &ModelParam::CKQ}, {L"CEQ", &ModelParam::CEQ},
    {L"CUQ", &ModelParam::CUQ}, {L"CCQ", &ModelParam::CCQ},
};

// Further values, 0 when absent.
const Key kZeroDefaultKeys[] = {
    {L"CC", &ModelParam::CC}, {L"J1", &ModelParam::J1}, {L"J2", &ModelParam::J2},
    {L"K1", &ModelParam::K1}, {L"K2", &ModelParam::K2},
};

// The extension bushings read their flange thickness from "T_" only; the
// nozzle bushings KBIL and KBIR read it from "T".
const wchar_t* const kExtensionSeries[] = {
    L"KBR",  L"KBL",  L"KBFR", L"KBFL", L"KBLR", L"KBGR", L"KBLL",
    L"KBGL", L"KBTR", L"KBKR", L"KBTL", L"KBKL", L"KBIL", L"KBIR",
};

// Trapezoidal runner depth by runner width.
struct RunnerDepth {
    double width, depth;
};
const RunnerDepth kRunnerDepths[] = {
    {3, 2.5}, {4, 3.0}, {5, 3.5}, {6, 4.0}, {8, 5.5}, {10, 8.0},
};

bool IsOneOf(const CString& type, const wchar_t* const* list, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (type == CString(list[i])) return true;
    return false;
}

bool NearZero(double v, double tolerance) { return std::fabs(v) < tolerance; }

// Value of an alteration: -1 (or def) when it is (near) zero.
double OrDefault(double v, double def) { return NearZero(v, 0.001) ? def : v; }

// The first positive runner value of the list, or 0 when none is.
double FirstPositive(const ModelParam& r, const Key* keys, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (r.*keys[i].field > 0) return r.*keys[i].field;
    return 0;
}

// Reads the short or the long key of an alternate by the control; marks the
// other as sent in vain.
double Alternate(ParamMap& m, bool useShort, const kelvara_alternate_key& keys) {
    const CString shortKey(keys.short_key), longKey(keys.long_key);
    const double s = m[shortKey];
    const double l = m[longKey];
    m.MarkUnused(useShort ? longKey : shortKey);
    return useShort ? s : l;
}

}  // namespace

// d, d1 and d2 come from their long keys when the matching diameter is set,
// t from "tt" when the flange thickness is set (the collar-depth t2 follows
// its own control, T).
const kelvara_alternate_key kBrondelAlternateKeys[] = {
    {"D", "d", "dd"},
    {"D1", "d1", "dd1"},
    {"D2", "d2", "dd2"},
    {"T_", "t", "tt"},
};
const int kBrondelAlternateKeyCount = KELVARA_COUNT_OF(kBrondelAlternateKeys);

void ReadBrondelKeys(const CStringArray& names, const CStringArray& values, ParamMap& m,
                     ModelParam& r) {
    // 1. The key table.
    for (const auto& k : kPlainKeys) r.*k.field = m[k.key];
    const double flangeKey = m[L"T_"];
    const double tKey = m[L"T"];
    r.T_ = flangeKey < 0.001 ? tKey : flangeKey;

    // 2. Alternate keys, controlled by the diameters and thicknesses as read.
    r.d = Alternate(m, NearZero(r.D, 0.01), kBrondelAlternateKeys[0]);
    r.d1 = Alternate(m, NearZero(r.D1, 0.01), kBrondelAlternateKeys[1]);
    r.d2 = Alternate(m, NearZero(r.D2, 0.01), kBrondelAlternateKeys[2]);
    const double tShort = m[CString(kBrondelAlternateKeys[3].short_key)];
    const double tLong = m[CString(kBrondelAlternateKeys[3].long_key)];
    const bool tFromShort = NearZero(r.T_, 0.01);
    r.t = tFromShort ? tShort : tLong;
    // The runner depth: "t" while the collar end diameter T is not sent.
    const bool t2FromShort = NearZero(tKey, 0.01) || NearZero(r.T_ + 1, 0.01);
    r.t2 = t2FromShort ? tShort : tLong;

    // 3. Alterations and their defaults.
    for (const auto& k : kFlagKeys) r.*k.field = OrDefault(m[k.key], -1);
    r.U = OrDefault(m[L"U"], 5.0);
    r.S2 = OrDefault(m[L"S"], r.D);
    r.T2 = OrDefault(tKey, r.D + 2);
    const double gc = m[L"GC"];
    r.GC = gc > 0 ? gc : 10;
    const double wKey = m[L"W"];
    r.W = OrDefault(wKey, 3.0);
    r.t2 = OrDefault(r.t2, 2.5);
    for (const auto& k : kTrapezoidRunners) r.*k.field = OrDefault(m[k.key], -1);
    r.R2 = OrDefault(r.R, 1.0);
    for (const auto& k : kRoundRunners) r.*k.field = OrDefault(m[k.key], -1);
    for (const auto& k : kUShapeRunners) r.*k.field = OrDefault(m[k.key], -1);
    for (const auto& k : kZeroDefaultKeys) r.*k.field = m[k.key];
    for (int i = 0; i < names.GetSize(); ++i)  // last one wins, as in the map
        if (names.GetAt(i) == CString(L"Char")) r.Char = values.GetAt(i);
    if (m.Contains(L"Char")) m.Get(L"Char");

    // 4.-5. Trapezoidal runners: the first ordered width wins, and the
    // standard widths have their own depth.
    const double w = FirstPositive(r, kTrapezoidRunners, std::size(kTrapezoidRunners));
    if (w > 0) {
        r.W = w;
        m.MarkUnused(L"W");
    }
    bool depthByWidth = false;
    for (const auto& rd : kRunnerDepths) {
        if (std::fabs(r.W - rd.width) <= 0.1) {
            r.t2 = rd.depth;
            depthByWidth = true;
            break;
        }
    }
    // "t" and "tt" are sent in vain when neither t nor t2 keeps their value.
    const bool t2Kept = !depthByWidth && !NearZero(t2FromShort ? tShort : tLong, 0.001);
    if (!tFromShort && !(t2Kept && t2FromShort)) m.MarkUnused(L"t");
    if (tFromShort && !(t2Kept && !t2FromShort)) m.MarkUnused(L"tt");

    // 6. Round runners: the first ordered radius wins over "R".
    const double radius = FirstPositive(r, kRoundRunners, std::size(kRoundRunners));
    if (radius > 0) r.R2 = radius;
    // 7. U-shaped runners: the first ordered width, or 2; used as a radius.
    const double width = FirstPositive(r, kUShapeRunners, std::size(kUShapeRunners));
    r.Qh = (width > 0 ? width : 2.0) / 2;

    // 8. Extension bushings take the flange thickness from "T_" as sent; the
    // nozzle bushings from "T".
    bool fromT = flangeKey < 0.001;
    if (IsOneOf(r.Type, kExtensionSeries, std::size(kExtensionSeries))) {
        r.T_ = flangeKey;
        fromT = false;
        if (r.Type == CString(L"KBIL") || r.Type == CString(L"KBIR")) {
            r.T_ = tKey;
            fromT = true;
        }
    }
    if (fromT) m.MarkUnused(L"T_");
}

void ReadBrondelInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec) {
    ParamMap map;
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) { ReadBrondelKeys(names, values, m, r); },
        [](const CString&, const CString&, ModelParam&) {});  // no attribute of its own
}

std::vector<CString> BrondelUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(names, values, [&](ParamMap& m, ModelParam& r) {
        ReadBrondelKeys(names, values, m, r);
    });
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                          SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                          CStringArray& outList) {
    ModelParam rec;
    ReadBrondelInput(names, values, attrNames, attrValues, rec);
    FinishEntry(rec, DispatchModel, model, pos, outList);
}
