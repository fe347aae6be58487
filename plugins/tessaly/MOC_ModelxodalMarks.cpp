// Where the xodal series carry their part number, and how their bodies are
// finally turned. Every text is 0.1 deep with the width ratio 0.7, centred;
// sizes are in the frame the template has after its import turn.
#include "MOC_Modelxodal.h"

#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

// The template bodies' turns.
const XodalTurn kHalfAboutX{SPAvector(1, 0, 0), kPi};
const XodalTurn kQuarterAboutX{SPAvector(1, 0, 0), kPi / 2};
const XodalTurn kQuarterAboutMinusX{SPAvector(-1, 0, 0), kPi / 2};
const XodalTurn kQuarterAboutY{SPAvector(0, 1, 0), kPi / 2};
const XodalTurn kQuarterAboutMinusY{SPAvector(0, -1, 0), kPi / 2};
const XodalTurn kQuarterAboutZ{SPAvector(0, 0, 1), kPi / 2};
const XodalTurn kQuarterAboutMinusZ{SPAvector(0, 0, -1), kPi / 2};
const XodalTurn kHalfAboutZ{SPAvector(0, 0, 1), kPi};

// A flat text on a face turned towards -z (half a turn about x), or stood up
// in the ways the series use.
const std::vector<XodalTurn> kFaceDown = {kHalfAboutX};
const std::vector<XodalTurn> kFaceDownAcross = {kHalfAboutX, kQuarterAboutZ};
const std::vector<XodalTurn> kFaceFront = {kQuarterAboutMinusX};
const std::vector<XodalTurn> kFaceSide = {kQuarterAboutMinusX, kQuarterAboutY};

XodalText Plate(double maxWidth, double g, const std::vector<XodalTurn>& turns,
                const SPAvector& move, int body = 1) {
    return {XodalWrapper::Plate, 0, 0, maxWidth, g, turns, move, body};
}

struct MarkRow {
    std::vector<const wchar_t*> types;
    XodalText (*text)(const ModelParam& p);
};

// The GORQ collar's thickness s and diameter X by catalog number.
void CollarOf(const CString& no, double& s, double& X) {
    s = X = 0;
    if (no == CString(L"10")) s = 3.0, X = 8.5;
    if (no == CString(L"13")) s = 3.2, X = 11.5;
    if (no == CString(L"16")) s = 4.0, X = 14;
    if (no == CString(L"20")) s = 4.0, X = 18;
}

// The GORA pin's length X by its diameter.
double PinLengthOf(double D) {
    if (D == 10) return 18;
    if (D == 13) return 20;
    if (D == 16) return 25;
    if (D == 20) return 30;
    return 0;
}

// clang-format off
const std::vector<MarkRow>& Rows() {
    static const std::vector<MarkRow> rows = {
        // Round the pin, from the middle of its length.
        {{L"GORQTA"}, [](const ModelParam& p) {
            return XodalText{XodalWrapper::Cylinder, p.D1, p.BL / 2, 0.6 * p.BL, p.D1 / 2, {}, SPAvector(0, 0, 0), 1}; }},
        // Round the collar's rim.
        {{L"GORQ", L"G-GORQ"}, [](const ModelParam& p) {
            double s, X;
            CollarOf(p.No, s, X);
            return XodalText{XodalWrapper::Ring, X, 0, 2 * X / 3, 0.6 * s, {kQuarterAboutMinusY}, SPAvector(s / 2, 0, 0), 1}; }},
        {{L"GORA", L"G-GORA"}, [](const ModelParam& p) {
            const double X = PinLengthOf(p.D);
            return XodalText{XodalWrapper::Cylinder, p.D, 0, 0.6 * X, p.D / 2, {}, SPAvector(X / 2, 0, 0), 1}; }},
        {{L"GORUA", L"G-GORUA"}, [](const ModelParam& p) {
            return XodalText{XodalWrapper::Cylinder, p.D, 0.4 * p.L, 0.48 * p.L, p.D / 2, {}, SPAvector(0, 0, 0), 1}; }},
        {{L"GORUQ"}, [](const ModelParam& p) {
            return XodalText{XodalWrapper::Ring, p.d1, 0, 2 * p.d1 / 3, 3, {kQuarterAboutMinusY}, SPAvector(2, 0, 0), 1}; }},
        // The levers, on their underside.
        {{L"GEVKY", L"G-GEVKY"}, [](const ModelParam&) { return Plate(42.9, 6.25, kFaceDown, SPAvector(35.75, -6.25, 0)); }},
        {{L"GEVTY", L"G-GEVTY"}, [](const ModelParam&) { return Plate(10.8, 5, kFaceDown, SPAvector(9, -5, 0)); }},
        {{L"GEVNY"}, [](const ModelParam&) { return Plate(90, 3, kFaceDown, SPAvector(75, -3, 0)); }},
        {{L"G-GEVNY"}, [](const ModelParam&) { return Plate(90, 3, kFaceDown, SPAvector(-75, -3, 5.5)); }},
        {{L"GEVT", L"G-GEVT"}, [](const ModelParam&) { return Plate(6.6, 4, kFaceDown, SPAvector(5.5, -4.5, 0)); }},
        {{L"GEVTM", L"G-GEVTM"}, [](const ModelParam&) { return Plate(9.6, 5, kFaceDown, SPAvector(8, -5, 0)); }},
        {{L"GEVTN", L"G-GEVTN"}, [](const ModelParam&) { return Plate(15.6, 6, kFaceDown, SPAvector(13, -6, 0)); }},
        {{L"GEVK", L"G-GEVK"}, [](const ModelParam&) { return Plate(21.6, 3.75, kFaceDownAcross, SPAvector(3.75, -27, 16)); }},
        {{L"GEVKM", L"G-GEVKM"}, [](const ModelParam&) { return Plate(30.72, 5, kFaceDownAcross, SPAvector(5, -38.4, 20)); }},
        {{L"GEVKN", L"G-GEVKN"}, [](const ModelParam&) { return Plate(40.32, 9, kFaceDownAcross, SPAvector(9, -50.4, 25)); }},
        // The long rails, on their end face x = 0.
        {{L"GEVN", L"G-GEVN"}, [](const ModelParam&) { return Plate(150, 6.5, {kQuarterAboutY}, SPAvector(0, 0, -125)); }},
        {{L"GEVNM", L"G-GEVNM"}, [](const ModelParam&) { return Plate(180, 8, {kQuarterAboutY}, SPAvector(0, 0, -150)); }},
        {{L"GEVNN", L"G-GEVNN"}, [](const ModelParam&) { return Plate(210, 10, {kQuarterAboutY}, SPAvector(0, 0, -175)); }},
        // The blocks, on their front face.
        {{L"GORM", L"G-GORM"}, [](const ModelParam&) { return Plate(35.2, 34, kFaceSide, SPAvector(0, -30, 0)); }},
        {{L"GORN", L"G-GORN"}, [](const ModelParam&) { return Plate(41.6, 43, kFaceSide, SPAvector(0, -45, 0)); }},
        {{L"GORT-TO", L"G-GORT-TO"}, [](const ModelParam& p) { return Plate(20.4, 13, kFaceSide, SPAvector(p.B / 2, -p.W, 0)); }},
        {{L"GORM-TO", L"G-GORM-TO"}, [](const ModelParam& p) { return Plate(26.4, 19, kFaceSide, SPAvector(p.B / 2, -p.W, 0)); }},
        {{L"GORT-PO", L"G-GORT-PO"}, [](const ModelParam& p) { return Plate(20.4, 13, kFaceSide, SPAvector(-p.C / 2, -p.W, 0)); }},
        // GORM-PO marks its fifth body; G-GORM-PO its first body as well.
        {{L"GORM-PO", L"G-GORM-PO"}, [](const ModelParam&) { return Plate(26.4, 15, kFaceSide, SPAvector(-15, -30, 0), 5); }},
        {{L"G-GORM-PO"}, [](const ModelParam&) { return Plate(26.4, 15, kFaceFront, SPAvector(0, -30, -15)); }},
        {{L"GORT-VA", L"G-GORT-VA"}, [](const ModelParam&) { return Plate(150, 6.5, {kQuarterAboutMinusY}, SPAvector(7, 0, -125)); }},
        {{L"GORTY-PO"}, [](const ModelParam&) { return Plate(13.8, 12.5, kFaceSide, SPAvector(12.5, -28, 0)); }},
        {{L"G-GORTY-PO"}, [](const ModelParam&) { return Plate(13.8, 12.5, kFaceSide, SPAvector(12.5, -25, 0)); }},
        {{L"GORTY-VA"}, [](const ModelParam&) { return Plate(150, 5.5, kFaceFront, SPAvector(125, -6, -5.5)); }},
        {{L"G-GORTY-VA"}, [](const ModelParam&) { return Plate(150, 5.5, kFaceFront, SPAvector(-62.5, -17.5, 0)); }},
    };
    return rows;
}

struct TurnRow {
    std::vector<const wchar_t*> types;
    std::vector<XodalTurn> turns;
};

// The G- forms of GEVKY, GEVTY and GEVNY keep the import turn only, and so
// do G-GORT-PO and G-GORT-TO.
const std::vector<TurnRow>& FinalTurns() {
    static const std::vector<TurnRow> rows = {
        {{L"GEVKY", L"GEVTY", L"GEVNY", L"GEVT", L"G-GEVT", L"GEVTM", L"G-GEVTM", L"GEVTN", L"G-GEVTN"},
         {kQuarterAboutX}},
        {{L"GORM", L"G-GORM", L"GORM-PO", L"G-GORM-PO", L"GORM-TO", L"G-GORM-TO", L"GORT-PO", L"GORT-TO",
          L"GORN", L"G-GORN", L"GORTY-PO", L"G-GORTY-PO"},
         {kQuarterAboutMinusY}},
        {{L"GEVK", L"G-GEVK", L"GEVKM", L"G-GEVKM", L"GEVKN", L"G-GEVKN"}, {kQuarterAboutY, kQuarterAboutMinusZ}},
        {{L"GEVN", L"G-GEVN", L"GEVNM", L"G-GEVNM", L"GEVNN", L"G-GEVNN"}, {kQuarterAboutMinusX}},
        {{L"GORT-VA", L"G-GORT-VA"}, {kHalfAboutZ, kQuarterAboutX}},
    };
    return rows;
}
// clang-format on

bool Lists(const std::vector<const wchar_t*>& types, const CString& type) {
    for (const wchar_t* t : types)
        if (type == CString(t)) return true;
    return false;
}

}  // namespace

std::vector<XodalText> XodalTexts(const ModelParam& p) {
    std::vector<XodalText> texts;
    for (const MarkRow& row : Rows())
        if (Lists(row.types, p.Type)) texts.push_back(row.text(p));
    return texts;
}

std::vector<XodalTurn> XodalFinalTurns(const CString& type) {
    for (const TurnRow& row : FinalTurns())
        if (Lists(row.types, type)) return row.turns;
    return {};
}
