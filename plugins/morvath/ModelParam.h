// The pin-point-gate-bushing parameter record: one field per catalog key,
// named after it. The record's spare slots are left out; nothing feeds or
// reads them.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in intake order. LB is read but no build uses it.
    double A = 0, A1 = 0, A2 = 0, B = 0, C = 0, D = 0, D2 = 0, H = 0, G = 0, K = 0, L = 0, P = 0,
           R = 0, S = 0, T = 0, V = 0, SR = 0, LB = 0, LA = 0;

    static constexpr int kMaxAdd = 5;
    int addCount = 0;       // codes recorded in add, 0..kMaxAdd
    CString add[kMaxAdd];   // ordered alteration codes, in arrival order

    // Alterations; -1 means not ordered (LAC, LC and CC start at 0).
    double HC = -1, TC = -1, VC = -1, BIR = -1, BHR = -1, CVC = -1, LAC = 0, LC = 0, CC = 0;

    // Shape flags, from the attributes of the same name.
    int ad_front_type = 0, ad_inner_type = 0;

    double OutPos[3] = {0, 0, 0};

    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
