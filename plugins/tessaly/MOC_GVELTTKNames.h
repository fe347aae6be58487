// The template names of the stretched template assembly GVELTTK: from the
// series (Type), the part number ordered (Order), the size DDD and the stroke
// ST, the name of the main template, its nominal stroke and length, the
// insert code and the name of the second template. A pure function of its
// inputs; the series sets are the tables of MOC_GVELTTKNames.cpp.
#pragma once

#include "StdString.h"

// The lines the series of the class belong to; each is stretched its own way.
enum class GvelLine {
    None,       // not a series of this class
    Tarv,       // G-TARV, G-TARVQV, G-TARVU, G-TARVUQV
    TarvS,      // G-TARVR, G-TARVRQV
    Vel1,       // G-VELT-TK ... G-VELDOEU-PW
    Vel2,       // G-VELTAIUQV-TK, G-VELDUQV-PW, G-VELDOEUQV-PW, G-VELTUQV-TK
    Vels1,      // G-VELTR-TK, G-VELTAIR-TK, G-VELDR-PW, G-VELDOER-PW
    Vels2,      // the same with QV
    Par13,      // G-VELPAR1 ... G-VELPOSU3
    Par13S,     // G-VELPARR1, G-VELPOSR1, G-VELPARR3, G-VELPOSR3
    Par8,       // G-VELPAR8, G-VELPARU8
    Pos8,       // G-VELPOS8, G-VELPOSU8
    ParR8,      // G-VELPARR8
    PosR8,      // G-VELPOSR8
    Nu,         // F-NO-TK125/160, F-NOQV-TK125/160 and the F-NU series
    Ni,         // the F-NI series
};

// The line of a series; None for a Type this class does not build.
GvelLine GvelLineOf(const CString& type);
// The 70-size twin of a 140-size series of the NU and NI lines
// (F-NIQV-PW140 to F-NIQV-PW70); empty for every other series.
CString GvelTwin70(const CString& type);

struct GvelNames {
    GvelLine line = GvelLine::None;
    CString main;     // N: the main template; empty when the sizes have none
    double stroke = 5;     // s: the stroke the main template is drawn at
    double length = 150;   // n: its nominal length (120 for the short forms)
    CString insert;   // I: the insert code taken off the main name
    CString second;   // N2: the second template (NU and NI lines), else empty
};

GvelNames ComposeGvelNames(const CString& type, const CString& order, double DDD, double ST);
