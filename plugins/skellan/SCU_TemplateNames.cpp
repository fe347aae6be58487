// The file names of the template parts.
#include "SCU_TemplateNames.h"

#include <cmath>

namespace {

bool IsOneOf(const CString& text, std::initializer_list<const wchar_t*> codes) {
    for (const wchar_t* c : codes)
        if (text == CString(c)) return true;
    return false;
}

// The text before its first "-"; empty when it holds none.
CString BeforeFirstDash(const CString& text) { return text.Left(text.Find(L'-')); }

// Sizes count as equal within 0.001, so a size of 20.0004 picks the 20 part while 20.01 does not.
bool Near(double value, double size) { return std::fabs(value - size) < 0.001; }

}  // namespace

CString FraskStem(const CString& order, const CString& type) {
    CString stem = order;
    // The options are expected at the end; wherever one stands, the last 4
    // characters go.
    for (int pass = 0; pass < 2; ++pass)
        if (stem.Find(L"-SPC") >= 0 || stem.Find(L"-BPW") >= 0) stem = stem.Left(stem.GetLength() - 4);
    // Every occurrence of F-GRAUP is rewritten, not only a leading one.
    if (type == CString(L"F-GRAUP")) stem.Replace(L"F-GRAUP", L"GRAUP");
    // For these types the first two characters go unchecked, so "G-VORMU16" becomes "VORMU16".
    if (IsOneOf(type, {L"F-VORMU", L"F-VORMA", L"G-VORMU", L"G-LOFA", L"G-VORMA", L"G-VORMUP",
                       L"G-VORMAP"}))
        stem = stem.Mid(2);
    return stem;
}

GuntemNames GuntemPartNames(ModelParam& rec) {
    CString t = rec.Order;
    const CString& type = rec.Type;
    if (type == CString(L"RF-VORMUP")) {
        t.Replace(L"RF-VORMUP", L"RF-VORMU");
        rec.Angle = 0;
        rec.G = 0;
    }
    CString series;
    if (IsOneOf(type, {L"F-VORMA", L"F-VORMU", L"F-VORMI"})) {
        series = type;
        rec.Angle = rec.A;
    } else if (IsOneOf(type, {L"RF-VORMU", L"RF-VORMUP"})) {
        series = L"RF-VORMU";
    }
    if (!series.IsEmpty()) {
        // Example: Order "F-VORMA20-50" with type F-VORMA loses "F-VORMA" to leave "20-50", the
        // text before the dash gives "20", and t becomes "F-VORMA20"; with no dash left, t is the
        // bare series.
        t.Replace(series, L"");
        t = series + BeforeFirstDash(t);
    }
    GuntemNames names{t + L"-A", t + L"-B", t + L"-C"};

    // Angle was set above for the F- series (from A) and for RF-VORMUP (0); RF-VORMU keeps the
    // record's own angle.
    if (!series.IsEmpty() && !(rec.Angle > 3.9)) {
        const double size = series == CString(L"RF-VORMU") ? rec.No : rec.D;
        if (Near(size, 20)) names.a = series + L"20-AB";
        if (Near(size, 25)) names.a = series + L"25-AB";
    }
    return names;
}
