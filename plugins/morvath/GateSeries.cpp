/*
 * Classifies gate-bushing series by comparing the Type text and sizes the head chamfer by shank
 * diameter. Most tests compare the whole text. The 30-degree cone looks only at the first three
 * letters, and the 2A series only at the last two.
 */
#include "GateSeries.h"

namespace {

bool IsOneOf(const CString& type, std::initializer_list<const wchar_t*> texts) {
    for (const auto* t : texts)
        if (type == CString(t)) return true;
    return false;
}

}  // namespace

bool IsShortGateSeries(const CString& type) {
    return IsOneOf(type, {L"BHGS", L"BHJS", L"BHGSZ", L"BHJSZ", L"BHES", L"BHWS", L"BHESZ", L"BHWSZ"});
}

double GateConeAngle(const CString& type, double k) {
    const CString family = type.Left(3);
    // Example: "BHEX" gives 30, "BHGS" gives 20, "BHGQ" gives the catalog k.
    if (type.GetLength() >= 3 && (family == CString(L"BHE") || family == CString(L"BHW"))) return 30;
    if (IsOneOf(type, {L"BHGS", L"BHJS", L"BHGSZ", L"BHJSZ"})) return 20;
    return k;
}

bool EndsWith2A(const CString& type) {
    return type.GetLength() >= 2 && type.Right(2) == CString(L"2A");
}

bool IsStraightGateSeries(const CString& type) { return type == CString(L"BHGZQO"); }

double HeadChamferSize(double D) {
    // Example: D = 2.5 gives 0.2, D = 4 gives 0.3.
    if (D < 2.6) return 0.2;
    if (D < 4.0001) return 0.3;
    return 0.5;  // a shank of exactly 4.0001 gets the chamfer of the larger sizes too
}
