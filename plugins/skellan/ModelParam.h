// The slide-core-unit parameter record: one field per catalog key, named
// after it.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in storage order. d, l, h, a, n, f, e and T are picked from a
    // short or a long key by the intake; dd keeps the value of key "dd".
    double A = 0, B = 0, C = 0, D = 0, D1 = 0, E = 0, F = 0, H = 0, L = 0, M = 0, P = 0, S = 0,
           V = 0, W = 0, Y = 0, d = 0, l = 0, T = 0, N = 0, Angle = 0, a = 0, N1 = 0, h = 0,
           h1 = 0, L1 = 0, GL = 0, GL1 = 0, GL2 = 0, GL3 = 0, GH = 0, GH1 = 0, GH2 = 0, GH3 = 0,
           GH4 = 0, GH5 = 0, GH6 = 0, tt = 0, G = 0, dd = 0, K = 0, n = 0, f = 0, e = 0, Z = 0,
           Q = 0, No = 0;

    static constexpr int kMaxAdd = 18;
    int addCount = 0;      // names recorded in add, 0..kMaxAdd
    CString add[kMaxAdd];  // ordered alterations, in arrival order

    // Alterations; -1 means not ordered. SCB_alt is fed by "SC-B" and "SCW-B",
    // H_alt, K_alt, Q_alt, M_alt and N_alt by the dimension keys of their name.
    double SCB_alt = -1, H_alt = -1, K_alt = -1, TC = -1, HC = -1, ZC = -1, J = -1, Q_alt = -1,
           XA = -1, XB = -1, BP = -1, VC = -1, M_alt = -1, SC = -1, N_alt = -1, YA = -1, YB = -1,
           AM = -1, SCM = -1, BHX = -1, SSC = -1, WSC = -1, X = -1, PMC = -1, ECR = -1, EDR = -1;

    int ad_righttype = 0;  // end form of the shafts
    double OutPos[3] = {0, 0, 0};
    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
