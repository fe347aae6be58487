// The ejector and leader component entry point: its text and alteration keys,
// key table, alternate keys and the ordered dimension changes.
#include <cmath>

#include "ELC_Model.h"
#include "QuorrinIntake.h"

namespace {

struct AlterationKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// "BT" is also a dimension; as an alteration it feeds BTalt.
const AlterationKey kAlterationKeys[] = {
    {L"HC", &ModelParam::HC},   {L"TC", &ModelParam::TC},   {L"LC", &ModelParam::LC},
    {L"LKC", &ModelParam::LKC}, {L"LKV", &ModelParam::LKV}, {L"AVC", &ModelParam::AVC},
    {L"MC", &ModelParam::MC},   {L"CC", &ModelParam::CC},   {L"MMC", &ModelParam::MMC},
    {L"SC", &ModelParam::SC},   {L"KC", &ModelParam::KC},   {L"WKC", &ModelParam::WKC},
    {L"HN", &ModelParam::HN},   {L"LMC", &ModelParam::LMC}, {L"SOF", &ModelParam::SOF},
    {L"NCH", &ModelParam::NCH}, {L"NM1", &ModelParam::NM1}, {L"NM2", &ModelParam::NM2},
    {L"NM3", &ModelParam::NM3}, {L"KF", &ModelParam::KF},   {L"WKF", &ModelParam::WKF},
    {L"BT", &ModelParam::BTalt},
};
// An alteration counts as ordered above this value (the record starts most at -1).
const double kOrderedAbove = -0.5;

struct DimensionKey {
    const wchar_t* key;
    double ModelParam::*field;
};
// Keys read into the field of the same name, in intake order. d, t, d1, d2,
// lEff and ll1..ll3 come from alternate keys below.
const DimensionKey kDimensionKeys[] = {
    {L"J", &ModelParam::J},     {L"RT", &ModelParam::RT},   {L"tt", &ModelParam::tt},
    {L"No", &ModelParam::No},   {L"Q", &ModelParam::Q},     {L"BT", &ModelParam::BT},
    {L"BL", &ModelParam::BL},   {L"J1", &ModelParam::J1},   {L"T1", &ModelParam::T1},
    {L"dd", &ModelParam::dd},   {L"t1", &ModelParam::t1},   {L"t2", &ModelParam::t2},
    {L"dd1", &ModelParam::dd1}, {L"H", &ModelParam::H},     {L"T", &ModelParam::T},
    {L"D", &ModelParam::D},     {L"L", &ModelParam::L},     {L"PL", &ModelParam::PL},
    {L"l", &ModelParam::l},     {L"R", &ModelParam::R},     {L"RL", &ModelParam::RL},
    {L"ll", &ModelParam::ll},   {L"Y", &ModelParam::Y},     {L"E", &ModelParam::E},
    {L"F", &ModelParam::F},     {L"D1", &ModelParam::D1},   {L"D2", &ModelParam::D2},
    {L"D3", &ModelParam::D3},   {L"D4", &ModelParam::D4},   {L"V", &ModelParam::V},
    {L"P", &ModelParam::P},     {L"PD", &ModelParam::PD},   {L"A", &ModelParam::A},
    {L"B", &ModelParam::B},     {L"S", &ModelParam::S},     {L"G", &ModelParam::G},
    {L"DD", &ModelParam::DD},   {L"WL", &ModelParam::WL},   {L"M", &ModelParam::M},
    {L"W", &ModelParam::W},     {L"LS", &ModelParam::LS},   {L"L1", &ModelParam::L1},
    {L"l1", &ModelParam::l1},   {L"l2", &ModelParam::l2},   {L"l3", &ModelParam::l3},
    {L"L2", &ModelParam::L2},   {L"C", &ModelParam::C},     {L"GC", &ModelParam::GC},
    {L"N", &ModelParam::N},     {L"CT", &ModelParam::CT},   {L"P1", &ModelParam::P1},
    {L"K", &ModelParam::K},
};

void MarkIfSent(ParamMap& m, const wchar_t* key) {
    if (m.Contains(key)) m.Get(key);
}

// field <- the long key when its value is above 0, else the short key. The
// long key also has a field of its own, so only the short key can lose.
void Alternate(ParamMap& m, double& field, const wchar_t* shortKey, const wchar_t* longKey) {
    const double shortValue = m[shortKey];
    const double longValue = m[longKey];
    if (longValue > 0) {
        field = longValue;
        m.MarkUnused(shortKey);
    } else {
        field = shortValue;
    }
}

}  // namespace

// d2 is read from "d2" while D2 is (near) zero, else from "dd2" (and from
// "dd2" too when "d2" gives less than 0.01). The other long forms (dd, tt,
// dd1, ll, l1..l3) win by their own value, not by a control.
const kelvara_alternate_key kQuorrinAlternateKeys[] = {
    {"D2", "d2", "dd2"},
};
const int kQuorrinAlternateKeyCount = KELVARA_COUNT_OF(kQuorrinAlternateKeys);

void ReadQuorrinPairs(const CStringArray& names, const CStringArray& values, ModelParam& r) {
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        const CString& text = values.GetAt(i);
        if (key == CString(L"Type") || key == CString(L"Order")) continue;  // kept by the map
        if (key == CString(L"Char")) {
            r.Char = text;
            continue;
        }
        for (const auto& a : kAlterationKeys) {
            if (key != CString(a.key)) continue;
            const double value = ParseDouble(text);
            if (value > kOrderedAbove) {
                r.*a.field = value;
                if (r.addCount < ModelParam::kMaxAdd)
                    r.add[r.addCount++] = key;
                else if (!ELC_Model::IsDimensionAlteration(key))
                    r.addOverflow += key + L" is not machined: five alterations at most;";
            }
            break;
        }
    }
}

void ReadQuorrinKeys(ParamMap& m, ModelParam& r) {
    for (const auto& k : kDimensionKeys) r.*k.field = m[k.key];
    MarkIfSent(m, L"Char");
    for (const auto& a : kAlterationKeys) MarkIfSent(m, a.key);

    // Alternate keys: the long form wins when it is above 0. "l" and "ll"
    // keep their own fields; the effective l is the long one when above 0.
    Alternate(m, r.d, L"d", L"dd");
    if (r.l > 0) r.lEff = r.l;
    if (r.ll > 0) r.lEff = r.ll;
    Alternate(m, r.ll1, L"ll1", L"l1");
    Alternate(m, r.ll2, L"ll2", L"l2");
    Alternate(m, r.ll3, L"ll3", L"l3");
    Alternate(m, r.d1, L"d1", L"dd1");
    Alternate(m, r.t, L"t", L"tt");
    // d2 is read from "d2" while D2 is (near) zero, else from "dd2"; a d2
    // below 0.01 falls back to "dd2".
    const CString d2Key(kQuorrinAlternateKeys[0].short_key), dd2Key(kQuorrinAlternateKeys[0].long_key);
    const double d2 = m[d2Key];
    const double dd2 = m[dd2Key];
    if (std::fabs(r.D2) < 0.1 && d2 >= 0.01) {
        r.d2 = d2;
        m.MarkUnused(dd2Key);
    } else {
        r.d2 = dd2;
        m.MarkUnused(d2Key);
    }
}

namespace {

// Ordered alterations that are dimension changes replace the catalog value.
void ApplyDimensionChanges(ParamMap& m, ModelParam& r) {
    if (r.LC > 0) {
        r.L = r.LC;
        m.MarkUnused(L"L");
    }
    if (r.HC > 0) {
        r.H = r.HC;
        m.MarkUnused(L"H");
    }
    if (r.TC > 0) {
        r.T = r.TC;
        m.MarkUnused(L"T");
    }
}

void ReadAll(const CStringArray& names, const CStringArray& values, ParamMap& m, ModelParam& r) {
    ReadQuorrinPairs(names, values, r);
    ReadQuorrinKeys(m, r);
    ApplyDimensionChanges(m, r);
}

}  // namespace

void ReadQuorrinInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec) {
    ParamMap map;
    // The dimension changes need no attribute, so they are applied with the
    // rest of the intake, before the attributes are read.
    ReadEntryInput(
        names, values, attrNames, attrValues, rec, map,
        [&](ParamMap& m, ModelParam& r) { ReadAll(names, values, m, r); },
        [](const CString&, const CString&, ModelParam&) {});  // no attribute of its own
}

std::vector<CString> QuorrinUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(
        names, values, [&](ParamMap& m, ModelParam& r) { ReadAll(names, values, m, r); });
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                         SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                         CStringArray& outList) {
    ModelParam rec;
    ReadQuorrinInput(names, values, attrNames, attrValues, rec);
    FinishEntry(rec, DispatchModel, model, pos, outList);
}
