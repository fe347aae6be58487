// The angular-pin entry point: its key table, alternate keys and alteration rules.
#include <cmath>

#include "AP_Model.h"
#include "OstraveIntake.h"

// Each dimension of an alternate pair comes from its short key while its
// control dimension is (near) zero, else from its long key.
const kelvara_alternate_key kOstraveAlternateKeys[] = {
    {"A", "a", "aa"}, {"L", "l", "ll"}, {"C", "c", "cc"}, {"T", "t", "tt"},
    {"H", "h", "hh"}, {"D", "d", "dd"}, {"N", "n", "nn"}, {"F", "f", "ff"},
};
const int kOstraveAlternateKeyCount = KELVARA_COUNT_OF(kOstraveAlternateKeys);

namespace {

// The record fields of each alternate pair, in the order of the key table.
struct AlternateFields {
    double ModelParam::*control;
    double ModelParam::*field;
};

const AlternateFields kAlternateFields[] = {
    {&ModelParam::A, &ModelParam::a}, {&ModelParam::L, &ModelParam::l},
    {&ModelParam::C, &ModelParam::c}, {&ModelParam::T, &ModelParam::t},
    {&ModelParam::H, &ModelParam::h}, {&ModelParam::D, &ModelParam::d},
    {&ModelParam::N, &ModelParam::n}, {&ModelParam::F, &ModelParam::f},
};
static_assert(KELVARA_COUNT_OF(kAlternateFields) == KELVARA_COUNT_OF(kOstraveAlternateKeys),
              "one field pair per alternate key");

}  // namespace

void ReadOstraveKeys(ParamMap& m, ModelParam& r) {
    // 1. Dimensions in table order.
    r.D = m[L"D"]; r.T = m[L"T"]; r.H = m[L"H"]; r.S = m[L"S"]; r.L = m[L"L"];
    r.N = m[L"N"]; r.A = m[L"A"]; r.M = m[L"M"]; r.BL = m[L"BL"]; r.l = m[L"l"];
    r.F = m[L"F"];
    // The swept block's F is half its length, whatever was sent.
    if (r.Type.Find(L"RFE", 1) >= 0) {
        r.F = r.L * 0.5;
        m.MarkUnused(L"F");
    }
    r.l1 = m[L"l1"]; r.W = m[L"W"]; r.B = m[L"B"]; r.E = m[L"E"]; r.t = m[L"t"];
    r.d1 = m[L"d1"]; r.t1 = m[L"t1"]; r.a = m[L"a"]; r.c = m[L"c"]; r.P = m[L"P"];
    r.C = m[L"C"]; r.d2 = m[L"d2"]; r.G = m[L"G"]; r.a1 = m[L"a1"]; r.a2 = m[L"a2"];
    r.d3 = m[L"d3"]; r.K = m[L"K"]; r.h = m[L"h"]; r.d = m[L"d"]; r.n = m[L"n"];
    r.f = m[L"f"];
    r.T1 = m[L"T1"]; r.L1 = m[L"L1"];

    // 2. Alternate keys: the short key while the control is (near) zero.
    for (int i = 0; i < kOstraveAlternateKeyCount; ++i) {
        const AlternateFields& k = kAlternateFields[i];
        const CString shortKey(kOstraveAlternateKeys[i].short_key);
        if (std::fabs(r.*k.control) < 0.1) {
            r.*k.field = m[shortKey];
        } else {
            r.*k.field = m[CString(kOstraveAlternateKeys[i].long_key)];
            m.MarkUnused(shortKey);
        }
    }

    // 3. Alterations.
    r.TC = m[L"TC"]; r.KAC = m[L"KAC"]; r.CM = m[L"CM"]; r.DC = m[L"DC"];
    r.ATC_A = m[L"ATC_A"]; r.KAC_A = m[L"KAC_A"]; r.TTC = m[L"TTC"]; r.LC = m[L"LC"];
    r.WSC = m[L"WSC"]; r.MLC = m[L"MLC"]; r.MNC = m[L"MNC"]; r.EC = m[L"EC"];
    r.MC = m[L"MC"]; r.FC = m[L"FC"]; r.GC = m[L"GC"]; r.TM = m[L"TM"];
    r.DKC = m[L"DKC"]; r.CC = m[L"CC"]; r.DAC = m[L"DAC"];

    // 4. Alteration rules. A thinner or shorter part loses length only when no
    // length was ordered (LC negative).
    const double LC = r.LC;
    if (r.TC > 0) {  // a. thickness
        const double T0 = r.T;
        r.T = r.TC;
        if (r.ATC_A >= 0 && LC < 0) r.L = r.L - (T0 - r.TC);
    }
    if (r.TTC > 0) {  // b. thickness, second form
        const double T0 = r.T;
        r.T = r.TTC;
        if (LC < 0) r.L = r.L - (T0 - r.TTC);
    }
    if (LC > 0) r.L = LC;        // c. length
    if (r.EC > 0) r.E = r.EC;    // d. E
    if (r.FC > 0) {              // e. F
        const double F0 = r.F;
        r.F = r.FC;
        if (LC < 0) r.L = r.L - (F0 - r.FC);
    }
}

void ReadOstraveAttribute(const CString& key, const CString& value, ModelParam& rec) {
    if (key == CString(L"ad_plan")) rec.ad_plan = ParseInt(value);
}

void ReadOstraveInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec) {
    ParamMap map;
    ReadEntryInput(names, values, attrNames, attrValues, rec, map, ReadOstraveKeys,
                   ReadOstraveAttribute);
}

std::vector<CString> OstraveUnusedKeys(const CStringArray& names, const CStringArray& values) {
    return UnusedSentKeys<ModelParam>(names, values, ReadOstraveKeys);
}

void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values, asm_model*& model,
                         SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                         CStringArray& outList) {
    RunEntryPoint<ModelParam>(names, values, model, pos, attrNames, attrValues, outList,
                              ReadOstraveKeys, ReadOstraveAttribute, DispatchModel);
}
