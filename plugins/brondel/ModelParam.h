// The sprue-bushing and locating-ring parameter record: one field per catalog
// key, named after it. The record's spare text slot is left out; nothing
// feeds or reads it.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in storage order; absent keys read 0. T_ is the flange
    // thickness (key "T_", or "T" when "T_" is not given).
    double A = 0, B = 0, CW = 0, D = 0, D1 = 0, D2 = 0, F = 0, G = 0, H = 0, L = 0, M = 0, N = 0,
           P = 0, P1 = 0, Q = 0, R = 0, S = 0, T_ = 0, V = 0, SR = 0, X = 0, Y = 0, d = 0,
           d1 = 0, d2 = 0, t1 = 0, t = 0, null2 = 0;

    CString Char;  // the "Char" text; no build reads it
    static constexpr int kMaxAdd = 20;
    int addCount = 0;       // never filled: this plug-in records no alteration names
    CString add[kMaxAdd];

    // Alterations: ordered when above 0; -1 (or the value noted) when not sent.
    double BC = -1, BN = -1, NC = -1, KP = -1, KC = -1, WKC = -1, ZC = -1;
    double U = 5;          // tip collar length
    double S2 = 0, T2 = 2;  // tip collar diameters, D and D + 2 by default
    double RC = -1;
    double GC = 10;        // runner wall angle, degrees
    double W = 3, t2 = 2.5;  // trapezoidal runner width and depth
    double AIW = -1, AHW = -1, AXW = -1, ATW = -1, AJW = -1, ALW = -1, APW = -1;
    double R2 = 1;         // round runner radius
    double BIR = -1, BHR = -1, BXR = -1, BTR = -1, BJR = -1, BLR = -1, BPR = -1;
    double Qh = 1;         // U-shaped runner radius (half the key value)
    double CIQ = -1, CHQ = -1, CXQ = -1, CTQ = -1, CJQ = -1, CLQ = -1, CPQ = -1;
    double AKW = -1, AEW = -1, AUW = -1, ACW = -1;
    double BKR = -1, BER = -1, BUR = -1, BCR = -1;
    double CKQ = -1, CEQ = -1, CUQ = -1, CCQ = -1;
    double FC = -1, LC = -1, TFC = -1;
    double CC = 0, J1 = 0, J2 = 0, K1 = 0, K2 = 0;

    double OutPos[3] = {0, 0, 0};

    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
