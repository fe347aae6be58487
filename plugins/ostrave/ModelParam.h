// The angular-pin parameter record: one field per catalog key, named after it.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = -1;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;
    // Dimensions, in key-table order.
    double D = 0, T = 0, H = 0, S = 0, L = 0, N = 0, A = 0, M = 0, BL = 0, l = 0, F = 0,
           l1 = 0, W = 0, B = 0, E = 0, t = 0, d1 = 0, t1 = 0, a = 0, c = 0, P = 0, C = 0,
           d2 = 0, G = 0, a1 = 0, a2 = 0, d3 = 0, K = 0, h = 0, d = 0, n = 0, f = 0;
    double spare = 0;  // nothing sets or reads it
    double T1 = 0, L1 = 0;
    int addCount = 0;
    CString add[15];
    // Alterations; a value above 0 means ordered.
    double TC = 0, KAC = 0, CM = 0, DC = 0, ATC_A = 0, KAC_A = 0, TTC = 0, LC = 0, WSC = 0,
           MLC = 0, MNC = 0, EC = 0, MC = 0, FC = 0, GC = 0, TM = 0, CC = 0, DKC = 0, DAC = 0;
    double OutPos[3] = {0, 0, 0};
    int ad_plan = 0;
    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
