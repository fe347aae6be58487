// The ejector and leader component parameter record: one field per catalog
// key, named after it. The record's spare slots are left out; nothing feeds
// or reads them.
#pragma once

#include "StdString.h"

struct ModelParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;

    // Dimensions, in storage order. lEff is the effective l (from "ll" or "l").
    double J = 0, RT = 0, tt = 0, No = 0, Q = 0, BT = 0, BL = 0, J1 = 0, T1 = 0, dd = 0, t = 0,
           t1 = 0, t2 = 0, d = 0, d1 = 0, dd1 = 0, d2 = 0, H = 0, T = 0, D = 0, L = 0, PL = 0,
           l = 0, R = 0, RL = 0, ll = 0, lEff = 0, ll1 = 0, ll2 = 0, ll3 = 0, Y = 0, E = 0, F = 0,
           D1 = 0, D2 = 0, D3 = 0, D4 = 0, V = 0, P = 0, PD = 0, A = 0, B = 0, S = 0, G = 0,
           DD = 0, WL = 0, M = 0, W = 0, LS = 0, L1 = 0, l1 = 0, l2 = 0, l3 = 0, L2 = 0, C = 0,
           GC = 0, N = 0, CT = 0, P1 = 0, K = 0;

    static constexpr int kMaxAdd = 5;
    int addCount = 0;       // names recorded in add, 0..kMaxAdd
    CString add[kMaxAdd];   // ordered alterations, in arrival order
    // Message pieces (each closed by ';') for ordered alterations that found
    // no room in add and so cannot be machined; the machining reports them.
    CString addOverflow;

    // Alterations; -1 means not ordered. BTalt is fed by the key "BT".
    double HC = -1, TC = -1, LC = -1, LKC = -1, LKV = -1, AVC = -1, MC = -1, CC = -1, MMC = -1,
           SC = -1, KC = -1, WKC = -1, HN = -1, BTalt = -1;
    double LMC = 0, SOF = 0, NCH = 0, NM1 = 0, NM2 = 0, NM3 = 0, KF = 0, WKF = 0;

    double OutPos[3] = {0, 0, 0};

    CString Char;
    CString Type, Order, Message;
};

void CopyModelParam(const ModelParam& source, ModelParam& target);
