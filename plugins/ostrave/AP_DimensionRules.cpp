// Each class's sizes (above 0), sizes that may be left out (0 or above) and
// angles (0 up to below 90 degrees), by record field. Keys a build reads only
// as options or ordered alterations are not listed: 0 leaves them out.
#include "AP_DimensionRules.h"

#include <cmath>
#include <map>

namespace {

// Each row holds the class type, series name, then space-separated keys that must be above 0, keys
// that may be 0 or above, and angle keys. Class types 1 to 19 each appear once, so a lookup has a
// single match.
const DimensionRule kRules[] = {
    {1, L"DOMAR", L"D H T L", L"S N", L"A"},
    {2, L"DELVO", L"D H T L", L"S N", L""},
    {3, L"DURIN", L"D L", L"S N W l1 M l B E H BL", L""},
    {4, L"DESKO", L"L W T l F H D t d1 t1 M", L"a c", L"A"},
    {5, L"DIVOL", L"M L B", L"", L""},
    {6, L"DOBRA", L"L W P", L"C", L""},
    {7, L"BREVA", L"A L l l1 T d1 d2 t t1", L"a a1 H", L"G K"},
    {8, L"BOLTA", L"A L l T E M", L"a", L"G"},
    {9, L"BORVE", L"A L l T E d1 t d2 N d3 M", L"a", L"G"},
    {10, L"DORFE", L"A B L", L"", L"K"},
    {11, L"GRAUP", L"n f H h L T S d", L"", L""},
    {12, L"BELMA", L"A L T E B M", L"a", L"G"},
    {13, L"DRUMO", L"D T S L N l F W H d1 t t1", L"C", L"A"},
    {14, L"DRAVE", L"D L W T E l N d1 t1 H t", L"a", L"A"},
    {15, L"DROSK", L"D L W T E l N d1 t1 H t", L"a", L"A"},
    {16, L"DUNTA", L"L W T E M l F H D t", L"a", L"A G"},
    {17, L"DUNVO", L"L L1 W T E M T1 d F H D t", L"a", L"A G"},
    {18, L"BEKRA", L"D H T L", L"", L""},
    {19, L"BITRO", L"D L S N H F M L1", L"C", L""},
};

using Field = double ModelParam::*;
const std::map<std::wstring, Field>& Fields() {
    // Built once on first call; maps each key text to its ModelParam member. Every key named in
    // the rules has an entry here (a2 is listed but no rule names it).
    static const std::map<std::wstring, Field> fields = {
        {L"D", &ModelParam::D},   {L"T", &ModelParam::T},   {L"H", &ModelParam::H},
        {L"S", &ModelParam::S},   {L"L", &ModelParam::L},   {L"N", &ModelParam::N},
        {L"A", &ModelParam::A},   {L"M", &ModelParam::M},   {L"BL", &ModelParam::BL},
        {L"l", &ModelParam::l},   {L"F", &ModelParam::F},   {L"l1", &ModelParam::l1},
        {L"W", &ModelParam::W},   {L"B", &ModelParam::B},   {L"E", &ModelParam::E},
        {L"t", &ModelParam::t},   {L"d1", &ModelParam::d1}, {L"t1", &ModelParam::t1},
        {L"a", &ModelParam::a},   {L"c", &ModelParam::c},   {L"P", &ModelParam::P},
        {L"C", &ModelParam::C},   {L"d2", &ModelParam::d2}, {L"G", &ModelParam::G},
        {L"a1", &ModelParam::a1}, {L"a2", &ModelParam::a2}, {L"d3", &ModelParam::d3},
        {L"K", &ModelParam::K},   {L"h", &ModelParam::h},   {L"d", &ModelParam::d},
        {L"n", &ModelParam::n},   {L"f", &ModelParam::f},   {L"T1", &ModelParam::T1},
        {L"L1", &ModelParam::L1},
    };
    return fields;
}

// The alternate pairs: field, its control, its doubled key.
struct Alternate {
    const wchar_t* field;
    Field control;
    const wchar_t* longKey;
};
// For each pair, while the control field is 0.1 or more in magnitude the user sends the doubled
// key instead of the single one.
const Alternate kAlternates[] = {
    {L"a", &ModelParam::A, L"aa"}, {L"l", &ModelParam::L, L"ll"}, {L"c", &ModelParam::C, L"cc"},
    {L"t", &ModelParam::T, L"tt"}, {L"h", &ModelParam::H, L"hh"}, {L"d", &ModelParam::D, L"dd"},
    {L"n", &ModelParam::N, L"nn"}, {L"f", &ModelParam::F, L"ff"},
};

}  // namespace

const DimensionRule* OstraveDimensionRule(int classType) {
    // Linear scan returning the first row with this class type; null when none matches.
    for (const auto& r : kRules)
        if (r.classType == classType) return &r;
    return nullptr;
}

std::wstring OstraveSentKey(const ModelParam& rec, const std::wstring& field) {
    for (const auto& a : kAlternates)
        if (field == a.field) return std::fabs(rec.*a.control) < 0.1 ? field : a.longKey;
    return field;
}

CString OstraveDimensionFault(const ModelParam& rec) {
    const DimensionRule* rule = OstraveDimensionRule(rec.ClassType);
    // A class with no rule yields an empty fault, so RunBuild goes on to build it.
    if (!rule) return CString();
    return CheckByRule(
        *rule,
        [&](const std::wstring& f) {
            // A key with no field entry reads as 0, so the check treats it as left out or not
            // above 0 by its list.
            const auto it = Fields().find(f);
            return it == Fields().end() ? 0.0 : rec.*(it->second);
        },
        [&](const std::wstring& f) { return OstraveSentKey(rec, f); });
}
