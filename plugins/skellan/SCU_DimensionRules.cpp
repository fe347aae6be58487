// Each class's sizes (above 0) and the dimensions that only have to stay
// within the largest size, by record field. The shafts and blocks weigh their
// sizes against each other in their own checks; here they are kept to numbers
// a part can have.
#include "SCU_DimensionRules.h"

#include <cmath>
#include <map>

namespace {

const DimensionRule kRules[] = {
    {2, L"FOWTA", L"D L M l B H", L"", L""},
    {3, L"FOWRI", L"", L"", L"", L"A B C D D1 E F L T d"},
    {4, L"GEMBO", L"", L"", L"", L"A B L S W"},
    {5, L"FERLAQ", L"", L"", L"", L"D L F P C W B D1 M Q"},
    {6, L"FERLUV", L"", L"", L"", L"D L F P C V Y M"},
    {7, L"FOW", L"", L"", L"", L"A L T W tt"},
    {8, L"FOWKE", L"", L"", L"", L"A E F H L T W dd tt"},
    {9, L"GIDRO", L"D dd L", L"", L""},
};

using Field = double ModelParam::*;
const std::map<std::wstring, Field>& Fields() {
    static const std::map<std::wstring, Field> fields = {
        {L"A", &ModelParam::A},   {L"B", &ModelParam::B},   {L"C", &ModelParam::C},
        {L"D", &ModelParam::D},   {L"D1", &ModelParam::D1}, {L"E", &ModelParam::E},
        {L"F", &ModelParam::F},   {L"H", &ModelParam::H},   {L"L", &ModelParam::L},
        {L"M", &ModelParam::M},   {L"P", &ModelParam::P},   {L"S", &ModelParam::S},
        {L"V", &ModelParam::V},   {L"W", &ModelParam::W},   {L"Y", &ModelParam::Y},
        {L"d", &ModelParam::d},   {L"l", &ModelParam::l},   {L"T", &ModelParam::T},
        {L"tt", &ModelParam::tt}, {L"dd", &ModelParam::dd}, {L"Q", &ModelParam::Q},
    };
    return fields;
}

// The alternate pairs: field, its control, its short and long keys.
struct Alternate {
    const wchar_t* field;
    Field control;
    const wchar_t* shortKey;
    const wchar_t* longKey;
};
const Alternate kAlternates[] = {
    {L"T", &ModelParam::T, L"t", L"T"},   {L"d", &ModelParam::D, L"d", L"dd"},
    {L"l", &ModelParam::L, L"l", L"ll"},  {L"h", &ModelParam::H, L"h", L"hh"},
    {L"a", &ModelParam::A, L"a", L"aa"},  {L"n", &ModelParam::N, L"n", L"nn"},
    {L"f", &ModelParam::F, L"f", L"ff"},  {L"e", &ModelParam::E, L"e", L"ee"},
};

}  // namespace

const DimensionRule* SkellanDimensionRule(int classType) {
    for (const auto& r : kRules)
        if (r.classType == classType) return &r;
    return nullptr;
}

std::wstring SkellanSentKey(const ModelParam& rec, const std::wstring& field) {
    for (const auto& a : kAlternates)
        if (field == a.field) return std::fabs(rec.*a.control) < 0.1 ? a.shortKey : a.longKey;
    return field;
}

CString SkellanDimensionFault(const ModelParam& rec) {
    const DimensionRule* rule = SkellanDimensionRule(rec.ClassType);
    if (!rule) return CString();
    return CheckByRule(
        *rule,
        [&](const std::wstring& f) {
            const auto it = Fields().find(f);
            return it == Fields().end() ? 0.0 : rec.*(it->second);
        },
        [&](const std::wstring& f) { return SkellanSentKey(rec, f); });
}
