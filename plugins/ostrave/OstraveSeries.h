// The angular-pin and angular-block classes: one row per ClassType (class
// name, one line for hosts), the one list the plug-in's table, dispatch and
// description are made from. A SERIES row declares its class here; its Build
// lives in its series file, AP_Model<CODE>.cpp.
#pragma once

#include "AP_Model.h"
#include "PluginTable.h"

#define KELVARA_SERIES_BASE CAP_Model
// clang-format off
#define OSTRAVE_CLASSES(SERIES, OWN, LISTED) \
    SERIES(1, CAP_ModelDOMAR, "round pin: head with conical top, shank with ball end, optional collar and head flat") \
    SERIES(2, CAP_ModelDELVO, "round pin with head-angle, crown, undercut and flat options") \
    SERIES(3, CAP_ModelDURIN, "headless pin with flats, tapped end, stud, hexagon socket or collar end by Type") \
    SERIES(4, CAP_ModelDESKO, "block with angled face, stepped body and bolt holes") \
    SERIES(5, CAP_ModelDIVOL, "round bar with a hexagon socket in each end") \
    SERIES(6, CAP_ModelDOBRA, "flat plate of thickness 8 with two counterbored holes and end slots") \
    SERIES(7, CAP_ModelBREVA, "locking block with swept grooves and ball seats") \
    SERIES(8, CAP_ModelBOLTA, "angled locking block with three tapped holes") \
    SERIES(9, CAP_ModelBORVE, "angled locking block with counterbored holes") \
    SERIES(10, CAP_ModelDORFE, "block made by sweeping a six-sided profile") \
    SERIES(11, CAP_ModelGRAUP, "block assembly whose faces are coloured one by one") \
    SERIES(12, CAP_ModelBELMA, "angled locking block with counterbored and side holes") \
    SERIES(13, CAP_ModelDRUMO, "angular block with stepped top, angled bottom, counterbored bolt holes and a slanted pin hole") \
    SERIES(14, CAP_ModelDRAVE, "angular block, mirrored layout with two bolt holes") \
    SERIES(15, CAP_ModelDROSK, "angular block, second mirrored layout") \
    SERIES(16, CAP_ModelDUNTA, "angled block with two tapped holes and a slanted pin hole") \
    SERIES(17, CAP_ModelDUNVO, "angled block with counterbored holes and a slanted pin hole") \
    SERIES(18, CAP_ModelBEKRA, "round pin with head, tapered tip and undercut below the head") \
    SERIES(19, CAP_ModelBITRO, "round pin with flat end, two flats and a tapped hole in the end")
// clang-format on

OSTRAVE_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (OstraveTable.cpp).
extern const PluginTable<ModelParam> kOstravePlugin;
