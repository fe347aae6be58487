// The slide-core-unit classes: one row per ClassType (class name, one line
// for hosts), the one list the plug-in's table, dispatch and description are
// made from. A SERIES row declares its class here; its Build lives in its
// series file, SCU_Model<CODE>.cpp. An OWN row's class, which checks its
// record before building, is declared in SCU_Model<CODE>.h.
#pragma once

#include "PluginTable.h"
#include "SCU_Model.h"
#include "SCU_ModelFERLAQ.h"
#include "SCU_ModelFERLUV.h"
#include "SCU_ModelFRASK.h"
#include "SCU_ModelFOW.h"
#include "SCU_ModelFOWKE.h"
#include "SCU_ModelFOWRI.h"
#include "SCU_ModelGEMBO.h"
#include "SCU_ModelGUNTEM.h"

#define KELVARA_SERIES_BASE CSCU_Model
// clang-format off
#define SKELLAN_CLASSES(SERIES, OWN, LISTED) \
    OWN(1, CSCU_ModelFRASK, "template part named after the Order text, with options -SPC and -BPW") \
    SERIES(2, CSCU_ModelFOWTA, "stepped screw with a hexagon socket, chamfered") \
    OWN(3, CSCU_ModelFOWRI, "two united blocks with a two-stage round boss and a bore") \
    OWN(4, CSCU_ModelGEMBO, "block with bores, a ball and a chamfer") \
    OWN(5, CSCU_ModelFERLAQ, "shaft with a flat, end taps and an end form chosen by ad_righttype") \
    OWN(6, CSCU_ModelFERLUV, "plain or three-stage shaft with end taps, end form chosen by ad_righttype") \
    OWN(7, CSCU_ModelFOW, "block unit with block cuts") \
    OWN(8, CSCU_ModelFOWKE, "large block unit with tapered faces and rows of bores") \
    SERIES(9, CSCU_ModelGIDRO, "bushing: tube with chamfered edges") \
    OWN(10, CSCU_ModelGUNTEM, "unit assembled from three template parts and cut per series")
// clang-format on

SKELLAN_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (SkellanTable.cpp).
extern const PluginTable<ModelParam> kSkellanPlugin;
