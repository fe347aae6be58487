// The pin-point-gate-bushing entry point: alteration codes collected from
// the pairs, key table, derived values and the shape attributes.
#include "MorvathIntake.h"
#include "PPGB_Model.h"

namespace {

struct AlterationCode {
    const wchar_t* code;
    double ModelParam::*field;  // null: the code has no value of its own
    bool listed;                // recorded into add, machined by the builds
};
const AlterationCode kAlterationCodes[] = {
    {L"TC", &ModelParam::TC, false},   {L"VC", &ModelParam::VC, false},
    {L"HC", &ModelParam::HC, false},   {L"LC", &ModelParam::LC, false},
    {L"BIR", &ModelParam::BIR, true},  {L"BHR", &ModelParam::BHR, true},
    {L"LAC", &ModelParam::LAC, false}, {L"CVC", &ModelParam::CVC, true},
    {L"KC", nullptr, true},            {L"WKC", nullptr, true},
    {L"CC", &ModelParam::CC, true},
};
// A code counts as given above this value; at or below it the pair is ignored.
const double kGivenAbove = -0.5;
// An ordered value replaces its dimension above this value.
const double kOrderedAbove = 0.1;
// Head length of a bushing whose catalog gives none.
const double kDefaultHeadLength = 4;

struct DimensionKey {
    const wchar_t* key;
    double ModelParam::*field;
};
const DimensionKey kDimensionKeys[] = {
    {L"A", &ModelParam::A},   {L"A1", &ModelParam::A1}, {L"A2", &ModelParam::A2},
    {L"B", &ModelParam::B},   {L"C", &ModelParam::C},   {L"D", &ModelParam::D},
    {L"D2", &ModelParam::D2}, {L"H", &ModelParam::H},   {L"G", &ModelParam::G},
    {L"K", &ModelParam::K},   {L"L", &ModelParam::L},   {L"P", &ModelParam::P},
    {L"R", &ModelParam::R},   {L"S", &ModelParam::S},   {L"T", &ModelParam::T},
    {L"V", &ModelParam::V},   {L"SR", &ModelParam::SR}, {L"LB", &ModelParam::LB},
    {L"LA", &ModelParam::LA},
};

void MarkIfSent(ParamMap& m, const wchar_t* key) {
    if (m.Contains(key)) m.Get(key);
}

// Ordered values that replace a dimension, in the order they apply.
struct Replacement {
    double ModelParam::*ordered;
    const wchar_t* key;
    double ModelParam::*dimension;
};
const Replacement kReplacements[] = {
    {&ModelParam::HC, L"H", &ModelParam::H},
    {&ModelParam::LC, L"L", &ModelParam::L},
    {&ModelParam::TC, L"T", &ModelParam::T},
    {&ModelParam::VC, L"V", &ModelParam::V},
};

}  // namespace

std::vector<CString> ReadMorvathPairs(const CStringArray& names, const CStringArray& values,
                                      ModelParam& r) {
    std::vector<CString> dropped;
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        for (const auto& a : kAlterationCodes) {
            if (key != CString(a.code)) continue;
            const double value = ParseDouble(values.GetAt(i));
            if (value <= kGivenAbove) break;  // as if the pair were absent
            if (a.field) r.*a.field = value;
            if (a.listed) {
                if (r.addCount < ModelParam::kMaxAdd)
                    r.add[r.addCount++] = key;
                else
                    dropped.push_back(key);
            }
            break;
        }
    }
    return dropped;
}

void ReadMorvathKeys(ParamMap& m, ModelParam& r) {
    for (const auto& k : kDimensionKeys) r.*k.field = m[k.key];
    // The alteration codes were read from the pairs themselves.
    for (const auto& a : kAlterationCodes) MarkIfSent(m, a.code);

    // The derived values do not depend on the attributes read after this.
    if (r.T < 0.1) {
        r.T = kDefaultHeadLength;
        m.MarkUnused(L"T");
    }
    // HC, LC, TC, VC in this order; TC overrides the default head length.
    for (const auto& x : kReplacements) {
        if (r.*x.ordered > kOrderedAbove) {
            r.*x.dimension = r.*x.ordered;
            m.MarkUnused(x.key);
        }
    }
}

void ReadMorvathAttribute(const CString& key, const CString& value, ModelParam& r) {
    if (key == CString(L"ad_front_type"))
        r.ad_front_type = ParseInt(value);
    else if (key == CString(L"ad_inner_type"))
        r.ad_inner_type = ParseInt(value);
}

namespace {

CString DroppedCodesMessage(const std::vector<CString>& dropped) {
    CString text;
    for (const auto& code : dropped)
        text += CString(L"Alteration ") + code + L" not made: at most 5 alterations per part;";
    return text;
}

}  // namespace

CString ReadMorvathInput(const CStringArray& names, const CStringArray& values,
                         const CStringArray& attrNames, const CStringArray& attrValues,
                         ModelParam& rec) {
    ParamMap map;
    std::vector<CString> dropped;
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) {
            dropped = ReadMorvathPairs(names, values, r);
            ReadMorvathKeys(m, r);
        },
        ReadMorvathAttribute);
    return DroppedCodesMessage(dropped);
}

std::vector<CString> MorvathUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(names, values, [&](ParamMap& m, ModelParam& r) {
        ReadMorvathPairs(names, values, r);
        ReadMorvathKeys(m, r);
    });
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                         SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                         CStringArray& outList) {
    ModelParam rec;
    const CString intakeNotes = ReadMorvathInput(names, values, attrNames, attrValues, rec);
    // The dispatch replaces the record's message; the intake's own pieces follow the build's.
    FinishEntry(
        rec,
        [&](asm_model*& out, ModelParam& r) {
            DispatchModel(out, r);
            r.Message += intakeNotes;
        },
        model, pos, outList);
}
