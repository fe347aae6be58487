// The marking table of the template parts: each row names its series, the
// body taking the text, the text's wrapper and sizes, its quarter turns and
// its move. Plate text lies on the face z = 0 (material on +z) before its
// turns; a turn about -x puts it on a face y = const with the material on +y.
// Cylinder text lies round the x axis on the -y side; its turn about -y lays
// that axis along +z.
#include "SCU_MarkingTable.h"

#include <vector>

namespace {

using Size = double (*)(const ModelParam&);
// Each SIZE yields a capture-less lambda that converts to the Size function pointer; the (void)p
// keeps rows with constant sizes such as SIZE(12) from leaving p unused.
#define SIZE(expr) [](const ModelParam& p) -> double { (void)p; return (expr); }

struct MarkingRow {
    // The slots after a row's last name are zero-initialised to null, and both RowOf and
    // MarkedTypes skip null slots. Ten is the size of the largest group, the VORMU row.
    const wchar_t* types[10];
    int body;
    bool cylinder;
    // Flat rows give kNone here, and PlanMarking then reports 0 for both.
    Size diameter, offset;  // cylinder rows only
    Size width, height;
    // This holds a string of 'X', 'Y' and 'Z' letters applied in order, as MarkingPlan::turns
    // describes.
    const char* turns;
    Size mx, my, mz;
    bool turnWholePart;
};

// TALVO: the band between the two steps t and b by the size A.
void TalvoSteps(const ModelParam& p, double& t, double& b) {
    // The sizes are matched by exact equality. For example, A=40 gives t=35, b=17, while A=42 or
    // 52 gives 50 and 25; any other A, including 0, falls back to 24 and 10.
    if (p.A == 40)
        t = 35, b = 17;
    else if (p.A == 42 || p.A == 52)
        t = 50, b = 25;
    else
        t = 24, b = 10;
}
// This is half the band between the steps. For example, A=40 gives (35-17)/2 = 9.
double TalvoHeight(const ModelParam& p) {
    double t = 0, b = 0;
    TalvoSteps(p, t, b);
    return (t - b) / 2;
}
// This is a quarter of the band above the lower step. For example, A=40 gives 17 + 18/4 = 21.5.
double TalvoMiddle(const ModelParam& p) {
    double t = 0, b = 0;
    TalvoSteps(p, t, b);
    return b + (t - b) / 4;
}
// W=20 gives 27.2, W=32 gives 40, and every other W gives 14.
double TalvardWidth(const ModelParam& p) { return p.W == 20 ? 27.2 : p.W == 32 ? 40 : 14; }
// For A=20 the width is 5 and the shift is about -2.86. For any other A, e.g. 40, they are 18 and
// -10.
double LudraWidth(const ModelParam& p) { return p.A == 20 ? p.A / 4 : 0.45 * p.A; }
double LudraShift(const ModelParam& p) { return p.A == 20 ? -p.A / 7 : -p.A / 4; }
// The listed widths lose between 5 and 10, e.g. W=80 gives 72; an unlisted W gives a fixed 30. The
// row uses half of this as its -y move.
double PavokiWidth(const ModelParam& p) {
    const double W = p.W;
    if (W == 45) return W - 5;
    if (W == 57) return W - 6;
    if (W == 65) return W - 7;
    if (W == 80 || W == 93 || W == 101) return W - 8;
    if (W == 120 || W == 130 || W == 140) return W - 10;
    return 30;
}

// Only diameter and offset may be kNone, because PlanMarking calls every other Size without a null
// test.
const Size kNone = nullptr;

// clang-format off
const MarkingRow kRows[] = {
    {{L"TALVA", L"TALVI", L"TALVU"}, 1, false, kNone, kNone,
     SIZE(0.6 * p.GL), SIZE(0.5 * p.GH4), "X", SIZE(0), SIZE(0), SIZE(0.5 * p.GH4), false},
    {{L"TALVO"}, 4, false, kNone, kNone,
     SIZE(0.8 * p.W), TalvoHeight, "X", SIZE(0), SIZE(0), TalvoMiddle, false},
    {{L"TALVEN", L"TALVOR"}, 1, false, kNone, kNone,
     SIZE(0.8 * p.W), SIZE(p.GH1), "X", SIZE(0), SIZE(0), SIZE(1.1 * p.GH1), false},
    {{L"TALVIS", L"TALVISO"}, 1, false, kNone, kNone,
     SIZE(12), SIZE(5), "X", SIZE(0), SIZE(-6), SIZE(6), false},
    {{L"BRENO"}, 4, false, kNone, kNone,
     SIZE(25.2), SIZE(5), "X", SIZE(0), SIZE(-6.5), SIZE(6), false},
    {{L"TALVUM"}, 1, false, kNone, kNone,
     SIZE(12), SIZE(4), "X", SIZE(0), SIZE(-0.5 * p.W), SIZE(-4), false},
    {{L"TALVARD", L"TALVARDO"}, 1, false, kNone, kNone,
     TalvardWidth, SIZE(0.5 * p.W), "X", SIZE(1), SIZE(-0.5 * p.W), SIZE(0.5 * p.W), false},
    {{L"VORMU", L"VORMA", L"FROLIN", L"G-VORMU", L"G-PAVOKA", L"G-VORMA", L"G-PAVOKE", L"G-VORMUL",
      L"G-VORMUK", L"G-PAVOKU"}, 1, false, kNone, kNone,
     SIZE(0.6 * p.L), SIZE(0.5 * p.H), "X", SIZE(0), SIZE(-0.5 * p.W), SIZE(0.5 * p.H), true},
    {{L"G-PAVOKI"}, 1, false, kNone, kNone,
     SIZE(0.6 * p.L), SIZE(0.5 * p.H - 7.5), "X", SIZE(0), SIZE(-PavokiWidth(p) / 2), SIZE(0.5 * p.H),
     true},
    {{L"VORMAP", L"G-VORMAP"}, 3, false, kNone, kNone,
     SIZE(0.3 * p.a), SIZE(0.5 * p.a), "X", SIZE(0), SIZE(-0.5 * p.N), SIZE(0.5 * p.S - (p.S - p.d) / 5),
     false},
    {{L"VORMUP", L"G-VORMUP"}, 3, false, kNone, kNone,
     SIZE(0.3 * p.a), SIZE(0.4 * p.a), "X", SIZE(0), SIZE(-0.5 * p.N), SIZE(0.5 * p.S - (p.S - p.d) / 7),
     false},
    {{L"GRAUP", L"F-GRAUP"}, 1, false, kNone, kNone,
     SIZE(0.5 * p.H), SIZE(0.5 * p.n), "XZ", SIZE(-0.5 * p.f), SIZE(0), SIZE(0), false},
    {{L"ZEPRA"}, 1, false, kNone, kNone,
     SIZE(0.9 * p.D), SIZE(0.5 * p.D), "XZ", SIZE(-0.5 * p.B - p.G), SIZE(0), SIZE(0), false},
    {{L"ZEPRO"}, 2, false, kNone, kNone,
     SIZE(0.9 * p.D), SIZE(0.5 * p.D), "XZ", SIZE(-0.5 * p.B - p.G), SIZE(0), SIZE(0), false},
    {{L"ZEPRI", L"ZEPRU"}, 1, false, kNone, kNone,
     SIZE(0.6 * p.C), SIZE(0.5 * p.A), "XZ", SIZE(-p.E), SIZE(0), SIZE(0.5 * p.Z), false},
    {{L"WINDAR"}, 1, false, kNone, kNone,
     SIZE(24), SIZE(0.5 * p.W), "X", SIZE(-18), SIZE(-0.5 * p.W), SIZE(-5), false},
    {{L"WINDAS"}, 4, false, kNone, kNone,
     SIZE(24), SIZE(0.5 * p.W), "X", SIZE(-18), SIZE(-0.5 * p.W), SIZE(-5), false},
    {{L"WINDA"}, 11, false, kNone, kNone,
     SIZE(24), SIZE(0.5 * p.W), "X", SIZE(-18), SIZE(-0.5 * p.W), SIZE(-5), false},
    {{L"LUDRA"}, 1, false, kNone, kNone,
     LudraWidth, SIZE(0.8 * p.F), "X", LudraShift, SIZE(-0.5 * p.A), SIZE(-0.5 * p.F), false},
    {{L"G-PAVOKEN", L"G-PAVOKAN"}, 2, false, kNone, kNone,
     SIZE(0.6 * p.S), SIZE(0.5 * p.T), "XYZ", SIZE(-0.5 * p.a), SIZE(0.5 * p.T - 0.5 * p.N), SIZE(0), false},
    {{L"GARTEM", L"MIRSA", L"NESKA"}, 1, true, SIZE(p.D), SIZE(0.5 * p.L),
     SIZE(0.8 * p.L), SIZE(0.5 * p.D), "Y", SIZE(0), SIZE(0), SIZE(0), false},
    {{L"HOLTA"}, 1, true, SIZE(p.D), SIZE(-p.L1 - (p.L - p.L1 - 1) / 2),
     SIZE(0.8 * (p.L - p.L1 - 1)), SIZE(0.5 * p.D), "Y", SIZE(0), SIZE(0), SIZE(0), false},
    {{L"HOLVE"}, 2, true, SIZE(p.D), SIZE(-p.l - (p.L - p.l) / 2),
     SIZE(0.8 * (p.L - p.l)), SIZE(0.5 * p.D), "Y", SIZE(0), SIZE(0), SIZE(0), false},
    {{L"GUSKOL"}, 2, true, SIZE(p.M), SIZE(-0.5 * p.L),
     SIZE(0.5 * p.L), SIZE(0.5 * p.M), "Y", SIZE(0), SIZE(0), SIZE(0), false},
    {{L"QUERN"}, 1, true, SIZE(p.M), SIZE(p.T + p.e + (p.L - p.T - p.e - 0.5) / 2),
     SIZE(0.8 * (p.L - p.T - p.e - 0.5)), SIZE(0.5 * p.M), "Y", SIZE(0), SIZE(0), SIZE(0), false},
    {{L"LUDRAV"}, 1, true, SIZE(p.P), SIZE(-(p.L - 1) / 2),
     SIZE(0.8 * (p.L - 1)), SIZE(0.5 * p.P), "Y", SIZE(0), SIZE(0), SIZE(0), false},
};
// clang-format on
#undef SIZE

// Rows are searched in table order and the first exact, case-sensitive CString match wins. A Type
// found in no row yields null.
const MarkingRow* RowOf(const CString& type) {
    for (const MarkingRow& r : kRows)
        for (const wchar_t* t : r.types)
            if (t && type == CString(t)) return &r;
    return nullptr;
}

}  // namespace

// On false the plan is left as the caller passed it. On true every size is worked out from rec at
// this moment, so a later change to the record does not change the plan.
bool PlanMarking(const ModelParam& rec, MarkingPlan& plan) {
    const MarkingRow* row = RowOf(rec.Type);
    if (!row) return false;
    plan.body = row->body;
    plan.cylinder = row->cylinder;
    // The null test matters only for flat rows, whose diameter and offset are kNone.
    plan.diameter = row->diameter ? row->diameter(rec) : 0;
    plan.offset = row->offset ? row->offset(rec) : 0;
    plan.width = row->width(rec);
    plan.height = row->height(rec);
    // This points to the row's static string literal, so it stays valid for as long as the plan
    // does.
    plan.turns = row->turns;
    plan.move = SPAvector(row->mx(rec), row->my(rec), row->mz(rec));
    plan.turnWholePart = row->turnWholePart;
    return true;
}

// The names come out row by row, each row in slot order, with empty slots left out.
std::vector<CString> MarkedTypes() {
    std::vector<CString> types;
    for (const MarkingRow& r : kRows)
        for (const wchar_t* t : r.types)
            if (t) types.push_back(t);
    return types;
}
