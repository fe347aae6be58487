// The pin-point-gate-bushing classes: one row per ClassType (class name, one
// line for hosts), the one list the plug-in's table, dispatch and description
// are made from. A SERIES row declares its class here; its Build lives in its
// series file, PPGB_Model<CODE>.cpp. An OWN row's class, which builds some
// series from a template, is declared in PPGB_Model<CODE>.h.
#pragma once

#include "PPGB_Model.h"
#include "PPGB_ModelBHGZ.h"
#include "PluginTable.h"

#define KELVARA_SERIES_BASE CPPGB_Model
// clang-format off
#define MORVATH_CLASSES(SERIES, OWN, LISTED) \
    SERIES(1, CPPGB_ModelBHGQ, "headed gate bushing: head cylinder, front tip, flow path, alterations") \
    OWN(2, CPPGB_ModelBHGZ, "stepped gate bushing with a middle stage, or a template body cut to length") \
    SERIES(3, CPPGB_ModelBHEG, "stepped gate bushing with a tapered bore chosen by the series") \
    SERIES(4, CPPGB_ModelDZHFS, "template set named after the Order text, marked on one body") \
    SERIES(5, CPPGB_ModelBHEQO, "plain cylindrical gate bushing with the flow path")
// clang-format on

MORVATH_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (MorvathTable.cpp).
extern const PluginTable<ModelParam> kMorvathPlugin;
