// The heating-item entry point: its key table, the lead-variant keys and the
// long form of d.
#include "HC_Model.h"
#include "HalvikIntake.h"

namespace {

// Binds a sent key to the record field it fills, so one loop over the table serves every dimension
// through the member pointer.
struct DimensionKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// Intake order.
const DimensionKey kDimensionKeys[] = {
    {L"D", &ModelParam::D}, {L"D1", &ModelParam::D1}, {L"L", &ModelParam::L},
    {L"L1", &ModelParam::L1}, {L"B", &ModelParam::B}, {L"M", &ModelParam::M},
    {L"A", &ModelParam::A}, {L"E", &ModelParam::E}, {L"H", &ModelParam::H},
    {L"T", &ModelParam::T}, {L"C", &ModelParam::C}, {L"t", &ModelParam::t},
    {L"No", &ModelParam::No}, {L"d", &ModelParam::d}, {L"dd", &ModelParam::dd},
};

struct LeadKey {
    const wchar_t* key;
    double ModelParam::*field;
};
const LeadKey kLeadKeys[] = {{L"M4", &ModelParam::M4}, {L"G4", &ModelParam::G4}};
// A lead variant is taken above this value (the record starts them at -1).
const double kSentAbove = -0.5;

}  // namespace

// dd wins over d by its own value.
const kelvara_key_override kHalvikKeyOverrides[] = {{"d", "dd"}};
const int kHalvikKeyOverrideCount = KELVARA_COUNT_OF(kHalvikKeyOverrides);

void ReadHalvikPairs(const CStringArray& names, const CStringArray& values, ModelParam& r) {
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        // A name without a matching value throws instead of reading past the end of values.
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        for (const auto& k : kLeadKeys) {
            if (key != CString(k.key)) continue;
            const double value = ParseDouble(values.GetAt(i));
            // Example: M4 sent as 0 stores 0; sent as -1 it keeps the earlier value, which is the
            // record's -1 unless an earlier M4 pair was above -0.5.
            if (value > kSentAbove) r.*k.field = value;
            // Each name matches at most one lead key, so the search stops at the first hit.
            break;
        }
    }
}

void ReadHalvikKeys(ParamMap& m, ModelParam& r) {
    // Every dimension field is overwritten from the map in table order, so d is read from its own
    // key before dd can replace it below.
    for (const auto& k : kDimensionKeys) r.*k.field = m[k.key];
    for (const auto& k : kLeadKeys)
        if (m.Contains(k.key)) m.Get(k.key);
    // Example: d = 6 and dd = 6.5 give d = 6.5, with d reported unused; dd = 0 keeps d = 6.
    if (r.dd > 0) {
        r.d = r.dd;
        m.MarkUnused(L"d");
    }
}

void ReadHalvikInput(const CStringArray& names, const CStringArray& values,
                     const CStringArray& attrNames, const CStringArray& attrValues,
                     ModelParam& rec) {
    ParamMap map;
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) {
            ReadHalvikPairs(names, values, r);
            ReadHalvikKeys(m, r);
        },
        [](const CString&, const CString&, ModelParam&) {});  // no attribute of its own
}

std::vector<CString> HalvikUnusedKeys(const CStringArray& names, const CStringArray& values) {
    // Runs the same two readers as the entry, so the keys reported unused match what a build
    // receives.
    return UnusedSentKeys<ModelParam>(names, values, [&](ParamMap& m, ModelParam& r) {
        ReadHalvikPairs(names, values, r);
        ReadHalvikKeys(m, r);
    });
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                        SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                        CStringArray& outList) {
    ModelParam rec;
    ReadHalvikInput(names, values, attrNames, attrValues, rec);
    FinishEntry(rec, DispatchModel, model, pos, outList);
}
