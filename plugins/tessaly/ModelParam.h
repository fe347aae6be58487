// The mold-opening-controller parameter record: one field per catalog key,
// named after it. The record's spare slots are left out; nothing feeds or
// reads them.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in storage order. TCD is fed by the key "TC".
    double Q = 0, SR = 0, dd = 0, ee = 0, t = 0, t1 = 0, t2 = 0, d = 0, d1 = 0, d2 = 0, H = 0,
           T = 0, D = 0, L = 0, LLL = 0, BL = 0, R = 0, RL = 0, LL = 0, ll = 0, l = 0, LL1 = 0,
           LL2 = 0, LL3 = 0, Y = 0, E = 0, E1 = 0, F = 0, D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0,
           V = 0, P = 0, PD = 0, A = 0, A1 = 0, H2 = 0, H1 = 0, B = 0, S = 0, G = 0, DK = 0,
           DD = 0;
    double WL = 0, M = 0, ST = 0, RB = 0, Rc1 = 0, Rc2 = 0, R1 = 0, J = 0, KA = 0, TB = 0, U = 0,
           RF = 0, h4 = 0, h5 = 0, d3 = 0, RC = 0, FC = 0, ST1 = 0, LH = 0, DDD = 0, HA = 0,
           d6 = 0, RRR = 0, BBB = 0, LW = 0, GS = 0, M1 = 0, ddd3 = 0, RA = 0, C4 = 0, C5 = 0,
           C6 = 0, C7 = 0, C8 = 0, W = 0, LS = 0, L1 = 0, l1 = 0, L2 = 0, L3 = 0, C = 0, MOC = 0,
           N = 0, nn = 0, P1 = 0, K = 0, e = 0, aa = 0, bb = 0, NM = 0, mm = 0, hh = 0, d4 = 0,
           d5 = 0, PO = 0, MMM = 0, AE = 0, I = 0, O = 0, RX = 0, SXR = 0, h3 = 0, O_D = 0,
           ORZ = 0, TCD = 0, R_LA = 0, SU = 0, E_FA = 0, E_SD = 0, L16 = 0, L17 = 0, TA = 0,
           TL = 0;
    // Four alternatives of one dimension each, picked by the CS text
    // (_01 for "201", _04 for "204", _06 for "206", _08 for "208").
    double h_01 = 0, h_04 = 0, h_06 = 0, h_08 = 0, h1_01 = 0, h1_04 = 0, h1_06 = 0, h1_08 = 0,
           L41_01 = 0, L41_04 = 0, L41_06 = 0, L41_08 = 0, L51_01 = 0, L51_04 = 0, L51_06 = 0,
           L51_08 = 0, L41 = 0, L51 = 0, A_01 = 0, A_04 = 0, A_06 = 0, A_08 = 0, L16_01 = 0,
           L16_04 = 0, L16_06 = 0, L16_08 = 0, L17_01 = 0, L17_04 = 0, L17_06 = 0, L17_08 = 0,
           L4_01 = 0, L4_04 = 0, L4_06 = 0, L4_08 = 0, L5_01 = 0, L5_04 = 0, L5_06 = 0,
           L5_08 = 0, L4 = 0, L5 = 0, NM_201 = 0, NM_204 = 0, NM_206 = 0, NM_208 = 0;
    double PZD = 0, PZ = 0, GD = 0, GL = 0, h1 = 0, h6 = 0, A2 = 0, null2 = 0, a1 = 0, M3 = 0,
           HB = 0, RD = 0, HD = 0, Te = 0, PX = 0, PW = 0, SH = 0, SAH = 0, SB = 0, SAR = 0;

    CString SSS, null1, CS, null3, null4, Color;
    double emin = 0;

    static constexpr int kMaxAdd = 5;
    int addCount = 0;       // names recorded in add, 0..kMaxAdd
    CString add[kMaxAdd];   // ordered alterations, in arrival order

    // Alterations; -1 means not ordered.
    double TC = -1, EC = -1, LC = -1, MC = -1, SC = -1, YC = -1, BD = -1;
    double OutPos[3] = {0, 0, 0};

    CString Char;
    CString Type, Order, No, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
