// Series FIRPA and its variants (FIRPAT, FIRPAQ, FIRPATQ, with G- and R
// forms): template part, one file per variant and catalog number No.
// The Type text picks the variant, the catalog number No its file. The part
// number stands on the side y = -A, centred at half the height H below the top.
#include "TessalySeries.h"

#include <vector>

namespace {

struct Variant {
    std::vector<const wchar_t*> types;
    const wchar_t* stem;                // file n of the variant is stem + n
    std::vector<const wchar_t*> numbers;  // catalog numbers of files 1, 2, ...
};

const std::vector<Variant>& Variants() {
    static const std::vector<Variant> v = {
        {{L"FIRPA", L"G-FIRPA", L"FIRPAR"},
         L"Cv_FIRPA",
         {L"10", L"20", L"30", L"60", L"80S", L"100", L"60L", L"80", L"100L"}},
        {{L"FIRPAT", L"G-FIRPAT", L"FIRPART"}, L"Cv_FIRPAT", {L"30", L"60", L"80S", L"80"}},
        {{L"FIRPAQ", L"G-FIRPAQ"}, L"Cv_FIRPAQ", {L"10", L"20", L"30", L"6080", L"100"}},
        {{L"FIRPATQ", L"G-FIRPATQ"}, L"Cv_FIRPATQ", {L"30", L"6080"}},
    };
    return v;
}

// The template stem of a Type text and catalog number; empty when none.
CString Stem(const CString& type, const CString& no) {
    CString stem;
    for (const Variant& v : Variants()) {
        bool listed = false;
        for (const wchar_t* t : v.types) listed = listed || type == CString(t);
        if (!listed) continue;
        for (size_t i = 0; i < v.numbers.size(); ++i)
            if (no == CString(v.numbers[i])) stem.Format(L"%s%d", v.stem, static_cast<int>(i + 1));
    }
    return stem;
}

}  // namespace

void MOC_ModelFIRPA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const CString sizes = CString(L"Type ") + p.Type + L" No " + p.No;
    const MOC_SideText text{0.6 * p.P, p.H / 2, SPAvector(0, -p.A, -p.H / 2)};
    BuildTemplatePart(out, L"FIRPA", sizes, Stem(p.Type, p.No), false, &text);
}
