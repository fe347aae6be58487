// The heating-item parameter record: one field per catalog key, named after
// it. The record's spare slots are left out; nothing feeds or reads them.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in storage order. d holds dd when dd is above 0.
    double t = 0, dd = 0, d = 0, H = 0, T = 0, D = 0, L = 0, E = 0, D1 = 0, A = 0, B = 0,
           M = 0, L1 = 0, C = 0;

    static constexpr int kMaxAdd = 5;
    int addCount = 0;      // the entry never orders an alteration here
    CString add[kMaxAdd];

    // Lead variants (-1: not sent, or sent at -0.5 or below; ordered above 0)
    // and the pin diameter of the stepped pin.
    double G4 = -1, M4 = -1, No = 0;

    double OutPos[3] = {0, 0, 0};

    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
