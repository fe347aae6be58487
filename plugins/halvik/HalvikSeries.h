// The heating-item classes: one row per ClassType (class name, one line for
// hosts), the one list the plug-in's table, dispatch and description are made
// from. A SERIES row declares its class here; its Build lives in its series
// file, HC_Model<CODE>.cpp. An OWN row's class is declared in its own header
// (a series with more than Build) or in its family's header.
#pragma once

#include "HC_Model.h"
#include "HC_ModelFRZ.h"
#include "HC_ModelFTN.h"
#include "HC_ModelFTY.h"
#include "HC_ModelGKW.h"
#include "HC_ModelGRGI.h"
#include "HC_ModelKKR.h"
#include "HC_ModelKKRE.h"
#include "HC_ModelKKRF.h"
#include "HC_ModelKKRFU.h"
#include "HC_ModelMGKFF.h"
#include "HC_ModelRIR.h"
#include "HC_ModelRJGI.h"
#include "HC_ModelRNGI.h"
#include "HC_ModelRUGI.h"
#include "HC_ModelRWGI.h"
#include "HC_ModelRZGI.h"
#include "PluginTable.h"

#define KELVARA_SERIES_BASE HC_Model
// clang-format off
#define HALVIK_CLASSES(SERIES, OWN, LISTED) \
    OWN(1, HC_ModelGRGI, "heater: template lead end chosen by M4/G4, sheath D x L, series-specific collars") \
    SERIES(2, HC_ModelRGIE, "hexagon-headed fitting with bored body, cross hole and end slot") \
    OWN(3, HC_ModelKKR, "item from templates (KKR, GG-KKR, KKRU, GG-KKRU, Z-KKR series)") \
    OWN(4, HC_ModelGKW, "item from one of five templates chosen by the exact value of D") \
    OWN(5, HC_ModelRIR, "item from templates (R-IR, G-R-IR, G-FIRE)") \
    OWN(7, HC_ModelFRZ, "item from three templates") \
    OWN(8, HC_ModelKKRFU, "item from one template") \
    OWN(9, HC_ModelKKRE, "item from six templates chosen by D") \
    SERIES(10, HC_ModelKKRI, "item from one template") \
    OWN(11, HC_ModelFTY, "item from one template") \
    OWN(12, HC_ModelFTN, "item from one template") \
    SERIES(13, CHC_ModelKGIJ, "hexagon fitting with neck and stepped bore") \
    OWN(14, CHC_ModelRZGIO, "heater: template lead end by D and M4/G4, sheath rebuilt, series-specific collars") \
    OWN(15, CHC_ModelRZGIE, "heater of the RZGIE series: template lead end by D and M4/G4, sheath rebuilt, collars") \
    OWN(16, CHC_ModelRWGI, "heater: template lead end by D, sheath D x L") \
    OWN(17, CHC_ModelRGIU, "heater: template lead end by D, sheath D x L") \
    OWN(18, CHC_ModelRUGIO, "heater: template lead end by D and M4/G4, sheath rebuilt") \
    OWN(19, CHC_ModelRUGIE, "heater of the RUGIE series: template lead end by D and M4/G4, sheath rebuilt") \
    OWN(20, CHC_ModelRUGIM, "heater of the RUGIM series: template lead end by D and M4/G4, sheath rebuilt") \
    OWN(21, CHC_ModelRNGIO, "heater of the RNGIO series: template lead end by D and M4/G4, sheath added") \
    OWN(22, CHC_ModelRNGIE, "heater of the RNGIE series: template lead end by D and M4/G4, sheath added") \
    OWN(23, CHC_ModelRNGIM, "heater of the RNGIM series: template lead end by D and M4/G4, sheath added") \
    OWN(24, CHC_ModelRJGIO, "heater of the RJGIO series: turned template lead end by D and M4/G4, sheath added") \
    OWN(25, CHC_ModelRJGIE, "heater of the RJGIE series: turned template lead end by D and M4/G4, sheath added") \
    OWN(26, CHC_ModelRJGIG, "heater of the RJGIG series: turned template lead end by D and M4/G4, sheath added") \
    OWN(27, CHC_ModelRJGIM, "heater of the RJGIM series: turned template lead end by D and M4/G4, sheath added") \
    SERIES(28, CHC_ModelTINK, "stepped pin of diameter No") \
    OWN(29, CHC_ModelMGKFF, "item from one template") \
    OWN(30, CHC_ModelKKRF, "item from one template") \
    SERIES(31, CHC_ModelREI, "band heater with clamp lugs, clamp screws and lead")
// clang-format on

HALVIK_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (HalvikTable.cpp).
extern const PluginTable<ModelParam> kHalvikPlugin;
