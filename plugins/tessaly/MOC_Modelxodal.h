// Series xodal: the 51 series codes of the stop-block, lever and pin line
// (GORQTA, GORQ, GORA, GORUQ, GORUA, GILMO, GEVKY, GEVTY, GEVNY, GORM, GORN,
// GEVT, GEVTM, GEVTN, GEVK, GEVKM, GEVKN, GEVN, GEVNM, GEVNN, GORT-TO,
// GORT-PO, GORT-VA, GORM-PO, GORM-TO, GORTY-PO, GORTY-VA and 24 G- forms)
// built from one template file each. The tables that tell the series apart:
// the template stem (MOC_ModelxodalStems.cpp), the part-number texts and the
// final turns (MOC_ModelxodalMarks.cpp). The build is MOC_Modelxodal.cpp.
#pragma once

#include <vector>

#include "ModelParam.h"
#include "kernel/kernel.hxx"

// The template stem of the record's series: by Type, and for the keyed
// series by D1 (GORQTA), the No text (GORQ, G-GORQ, GORUQ, GILMO) or D (GORA,
// G-GORA, GORUA, G-GORUA). Empty when the Type is not one of the 51 codes or
// the key matches no file. All comparisons are exact.
CString XodalStem(const ModelParam& p);
// What chose the stem, for the message when there is none: "Type GORQ No 12",
// "Type GORA D=16", "Type GEVKY".
CString XodalStemSizes(const ModelParam& p);

// A turn about an axis through the origin, right-handed.
struct XodalTurn {
    SPAvector axis;
    double angle;
};

enum class XodalWrapper { Plate, Cylinder, Ring };

// One part-number text: the wrapper with its sizes (diameter d and start x0
// for the round ones), the turns in order, the move, and the body it is cut
// into (1: first, 5: fifth of the template's list).
struct XodalText {
    XodalWrapper wrapper;
    double d, x0, maxWidth, g;
    std::vector<XodalTurn> turns;
    SPAvector move;
    int body;
};

// The texts of the record's series in the order they are cut; none for GILMO
// and for codes outside the table.
std::vector<XodalText> XodalTexts(const ModelParam& p);
// The turns every body of the series gets after the marking, in order.
std::vector<XodalTurn> XodalFinalTurns(const CString& type);
