// The slide-core-unit entry point: its alteration keys, key table and derived
// values.
#include <cmath>

#include "SCU_Model.h"
#include "SkellanIntake.h"

namespace {

struct AlterationKey {
    const wchar_t* key;
    double ModelParam::*field;
    const wchar_t* name;  // recorded into add, or null
    bool flagOnly;        // the field is set to 1, the value itself is not kept
};
// Compared in this order. "H", "K", "M", "N" and "Q" are dimension keys too:
// sent with a value above -0.5 they also order the alteration of their name.
const AlterationKey kAlterationKeys[] = {
    {L"SC-B", &ModelParam::SCB_alt, L"SC", false}, {L"H", &ModelParam::H_alt, nullptr, false},
    {L"SCW-B", &ModelParam::SCB_alt, L"SCW", false}, {L"K", &ModelParam::K_alt, nullptr, false},
    {L"TC", &ModelParam::TC, L"TC", false},        {L"HC", &ModelParam::HC, L"HC", false},
    {L"ZC", &ModelParam::ZC, L"ZC", false},        {L"J", &ModelParam::J, L"J", false},
    {L"Q", &ModelParam::Q_alt, L"Q", false},       {L"XA", &ModelParam::XA, L"XA", false},
    {L"XB", &ModelParam::XB, L"XB", false},        {L"BP", &ModelParam::BP, L"BP", false},
    {L"VC", &ModelParam::VC, L"VC", false},        {L"M", &ModelParam::M_alt, L"M", false},
    {L"SC", &ModelParam::SC, L"SC", false},        {L"N", &ModelParam::N_alt, L"N", false},
    {L"YA", &ModelParam::YA, L"YA", false},        {L"YB", &ModelParam::YB, L"YB", false},
    {L"AM", &ModelParam::AM, L"AM", false},        {L"SCM", &ModelParam::SCM, L"SCM", false},
    {L"BHX", &ModelParam::BHX, L"BHX", false},     {L"SSC", &ModelParam::SSC, L"SSC", false},
    {L"WSC", &ModelParam::WSC, L"WSC", false},     {L"X", &ModelParam::X, L"X", false},
    {L"PMC", &ModelParam::PMC, L"PMC", false},     {L"ECR", &ModelParam::ECR, nullptr, true},
    {L"EDR", &ModelParam::EDR, nullptr, true},
};
// An alteration counts as ordered above this value (the record starts them at -1).
const double kOrderedAbove = -0.5;

struct DimensionKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// Intake order; d, n, f and e come from the derived values only.
const DimensionKey kDimensionKeys[] = {
    {L"A", &ModelParam::A},     {L"B", &ModelParam::B},     {L"C", &ModelParam::C},
    {L"D", &ModelParam::D},     {L"D1", &ModelParam::D1},   {L"E", &ModelParam::E},
    {L"F", &ModelParam::F},     {L"H", &ModelParam::H},     {L"L", &ModelParam::L},
    {L"M", &ModelParam::M},     {L"P", &ModelParam::P},     {L"S", &ModelParam::S},
    {L"V", &ModelParam::V},     {L"W", &ModelParam::W},     {L"Y", &ModelParam::Y},
    {L"dd", &ModelParam::dd},   {L"l", &ModelParam::l},     {L"T", &ModelParam::T},
    {L"No", &ModelParam::No},   {L"N", &ModelParam::N},     {L"Angle", &ModelParam::Angle},
    {L"a", &ModelParam::a},     {L"N1", &ModelParam::N1},   {L"h", &ModelParam::h},
    {L"h1", &ModelParam::h1},   {L"GL", &ModelParam::GL},   {L"GL1", &ModelParam::GL1},
    {L"GL2", &ModelParam::GL2}, {L"GL3", &ModelParam::GL3}, {L"GH", &ModelParam::GH},
    {L"GH1", &ModelParam::GH1}, {L"GH2", &ModelParam::GH2}, {L"GH3", &ModelParam::GH3},
    {L"GH4", &ModelParam::GH4}, {L"GH5", &ModelParam::GH5}, {L"GH6", &ModelParam::GH6},
    {L"L1", &ModelParam::L1},   {L"Z", &ModelParam::Z},     {L"Q", &ModelParam::Q},
    {L"K", &ModelParam::K},     {L"G", &ModelParam::G},     {L"tt", &ModelParam::tt},
};

// The record fields of each row of kSkellanAlternateKeys, in its order: the
// control and the dimension read from the short or the long key.
struct AlternateFields {
    double ModelParam::*control;
    double ModelParam::*field;
};
const AlternateFields kAlternateFields[] = {
    {&ModelParam::T, &ModelParam::T}, {&ModelParam::D, &ModelParam::d},
    {&ModelParam::L, &ModelParam::l}, {&ModelParam::H, &ModelParam::h},
    {&ModelParam::A, &ModelParam::a}, {&ModelParam::N, &ModelParam::n},
    {&ModelParam::F, &ModelParam::f}, {&ModelParam::E, &ModelParam::e},
};
// Below this a picked d or a counts as missing and is read from its long key.
const double kMissing = 0.001;

}  // namespace

// A dimension read from its short key while its control is (near) zero, else
// from its long key. In this order; T is its own control.
const kelvara_alternate_key kSkellanAlternateKeys[] = {
    {"T", "t", "T"},   {"D", "d", "dd"}, {"L", "l", "ll"}, {"H", "h", "hh"},
    {"A", "a", "aa"},  {"N", "n", "nn"}, {"F", "f", "ff"}, {"E", "e", "ee"},
};
const int kSkellanAlternateKeyCount = KELVARA_COUNT_OF(kSkellanAlternateKeys);
static_assert(KELVARA_COUNT_OF(kSkellanAlternateKeys) == KELVARA_COUNT_OF(kAlternateFields),
              "one row of record fields per alternate key");

void ReadSkellanPairs(const CStringArray& names, const CStringArray& values, ModelParam& r) {
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        if (key == CString(L"Type") || key == CString(L"Order")) continue;
        for (const auto& a : kAlterationKeys) {
            if (key != CString(a.key)) continue;
            const double value = ParseDouble(values.GetAt(i));
            if (value > kOrderedAbove) {
                r.*a.field = a.flagOnly ? 1.0 : value;
                // The record holds 18 names; later ones are dropped.
                if (a.name && r.addCount < ModelParam::kMaxAdd) r.add[r.addCount++] = a.name;
            }
            break;
        }
    }
}

void ReadSkellanKeys(ParamMap& m, ModelParam& r) {
    for (const auto& k : kDimensionKeys) r.*k.field = m[k.key];
    for (const auto& a : kAlterationKeys)
        if (m.Contains(a.key)) m.Get(a.key);

    // The short key while the control is (near) zero, else the long key.
    for (int i = 0; i < kSkellanAlternateKeyCount; ++i) {
        const AlternateFields& k = kAlternateFields[i];
        const CString shortKey(kSkellanAlternateKeys[i].short_key);
        const CString longKey(kSkellanAlternateKeys[i].long_key);
        if (std::fabs(r.*k.control) < 0.1) {
            r.*k.field = m[shortKey];
        } else {
            r.*k.field = m[longKey];
            m.MarkUnused(shortKey);
        }
    }
    // A bore or size still missing is read from its long key.
    if (r.d < kMissing) r.d = m[L"dd"];
    if (r.a < kMissing) r.a = m[L"aa"];
}

void ReadSkellanAttribute(const CString& key, const CString& value, ModelParam& rec) {
    if (key == CString(L"ad_righttype")) rec.ad_righttype = ParseInt(value);
}

namespace {

void ReadAll(const CStringArray& names, const CStringArray& values, ParamMap& m, ModelParam& r) {
    ReadSkellanPairs(names, values, r);
    ReadSkellanKeys(m, r);
}

}  // namespace

void ReadSkellanInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec) {
    ParamMap map;
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) { ReadAll(names, values, m, r); }, ReadSkellanAttribute);
}

std::vector<CString> SkellanUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(
        names, values, [&](ParamMap& m, ModelParam& r) { ReadAll(names, values, m, r); });
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                         SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                         CStringArray& outList) {
    ModelParam rec;
    ReadSkellanInput(names, values, attrNames, attrValues, rec);
    FinishEntry(rec, DispatchModel, model, pos, outList);
}
