// The sprue-bushing and locating-ring classes: one row per ClassType (class
// name, one line for hosts), the one list the plug-in's table, dispatch and
// description are made from. A SERIES row declares its class here; its Build
// lives in its series file, SBALR_Model<CODE>.cpp. An OWN row's class is
// declared in its family's header: the flanged bushings in SBALR_ModelFlanged.h,
// the plain-flange ones in SBALR_ModelPlainFlange.h.
#pragma once

#include "PluginTable.h"
#include "SBALR_Model.h"
#include "SBALR_ModelFlanged.h"
#include "SBALR_ModelPlainFlange.h"

#define KELVARA_SERIES_BASE CSBALR_Model
// clang-format off
#define BRONDEL_CLASSES(SERIES, OWN, LISTED) \
    OWN(1, CSBALR_ModelKEESA, "flanged sprue bushing with bolt slots and screws, features built in place") \
    OWN(2, CSBALR_ModelKETSA, "flanged sprue bushing, 40 x 10 flange, two bolt slots and screws, conical inlet, tapered shank for some series") \
    OWN(3, CSBALR_ModelKEKRA, "sprue bushing with a plain 30 x 15 flange and spigot, conical inlet, radial hole and the full runner set") \
    OWN(4, CSBALR_ModelKEFRA, "plain-flange sprue bushing with the full runner set and a tapered shank") \
    OWN(5, CSBALR_ModelKEEX, "flanged sprue bushing, 30 x 8 flange, 10 mm counterbores on a 22 mm circle") \
    OWN(6, CSBALR_ModelKEES_E, "flanged sprue bushing with a fixed 3.5 mm orifice") \
    OWN(7, CSBALR_ModelKEES, "flanged sprue bushing, 40 x 10 flange, two or four counterbored bolt slots and cap screws") \
    SERIES(8, CSBALR_ModelKUOR, "flanged sprue bushing with closed counterbored holes in three size groups, M5/M6/M8 screws") \
    OWN(9, CSBALR_ModelKEKR, "plain-flange sprue bushing, flange size by series, optional tapered shank and key bar") \
    SERIES(10, CSBALR_ModelKBR, "extension sprue bushing: 60 mm flange with a conical nozzle recess, collar, four open counterbored slots") \
    SERIES(11, CSBALR_ModelKETM, "headed bushing with two counterbored slots, tapered shank, blind bore and through hole, M4 or M5 screws") \
    SERIES(12, CSBALR_ModelLKSK, "spacer ring: disc with a bore and four holes on a pitch circle") \
    SERIES(13, CSBALR_ModelKJEI, "straight sprue bushing with or without a small flatted head, outer taper") \
    SERIES(14, CSBALR_ModelJNEK, "locating rings and a locating-ring screw") \
    SERIES(15, CSBALR_ModelKEGZ, "cooled flanged sprue bushing: water channel and two O-ring grooves, O-rings as bodies") \
    SERIES(16, CSBALR_ModelKBIL, "extension nozzle bushing with conical tip and its 100 mm mounting plate") \
    OWN(17, CSBALR_ModelKEEH, "small sprue bushing with a 20 mm head and no bolts") \
    SERIES(18, CSBALR_ModelINY_EI, "hot-runner parts loaded from template files")
// clang-format on

BRONDEL_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (BrondelTable.cpp).
extern const PluginTable<ModelParam> kBrondelPlugin;
