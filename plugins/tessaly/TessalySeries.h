// The mold-opening-controller classes: one row per ClassType (class name, one
// line for hosts), the one list the plug-in's table, dispatch and description
// are made from. A SERIES row declares its class here; its Build lives in its
// series file, MOC_Model<CODE>.cpp, or in its family's file
// (MOC_ModelRoundBolts.cpp, MOC_ModelTwoHolePlates.cpp,
// MOC_ModelSizedTemplates.cpp, MOC_ModelSlottedPlates.cpp,
// MOC_ModelNotchedBlocks.cpp).
#pragma once

#include "MOC_Model.h"
#include "MOC_ModelFALO.h"
#include "PluginTable.h"

// TESSALY_CLASSES is a list that takes three macros, one each for SERIES, OWN and LISTED rows.
// Each user chooses what a row becomes. Here, only SERIES rows are declared. The OWN row,
// ClassType 3, comes from MOC_ModelFALO.h, included above. TessalyTable.cpp turns SERIES and OWN
// rows into built table rows and LISTED rows into listed ones; no LISTED row is present now. Each
// ClassType from 1 to 44 appears once. This macro is defined ahead of the expansion so that it is
// in scope there.
#define KELVARA_SERIES_BASE MOC_Model
// clang-format off
#define TESSALY_CLASSES(SERIES, OWN, LISTED) \
    SERIES(1, MOC_ModelGESK, "three-stage round bolt with hexagon socket") \
    SERIES(2, MOC_ModelFUMAZ, "two-stage round bolt with hexagon socket and a cross cut") \
    OWN(3, MOC_ModelFALO, "three-stage round bolt with hexagon socket") \
    SERIES(4, MOC_ModelFUMAX, "four-stage round bolt with hexagon socket") \
    SERIES(5, MOC_ModelGOR, "bolt with a conical neck and hexagon socket, and a separate sleeve") \
    SERIES(6, MOC_ModelGORQT, "template part (one of four)") \
    SERIES(7, MOC_ModelGIBUR, "template part (one of two)") \
    SERIES(8, MOC_ModelFENZ, "plate with an end hole, a slot and chamfered corners") \
    SERIES(9, MOC_ModelFENZR, "plate with an end hole, a slot and chamfered corners") \
    SERIES(10, MOC_ModelFEN, "plate with a foot step, an end hole, a slot and chamfered corners") \
    SERIES(11, MOC_ModelFENR, "plate with a foot step, an end hole, a slot and chamfered corners") \
    SERIES(12, MOC_ModelFENV, "plate with a slot and chamfered edges") \
    SERIES(13, MOC_ModelFENVR, "plate with a slot and chamfered edges") \
    SERIES(14, MOC_ModelFENY, "plate with two slots and chamfered edges") \
    SERIES(15, MOC_ModelFENYR, "plate with two slots and chamfered edges") \
    SERIES(16, MOC_ModelGALM, "plate with two holes at a pitch") \
    SERIES(17, MOC_ModelGALRM, "plate with two holes at a pitch") \
    SERIES(18, MOC_ModelGALT, "plate with a hole and a slot at a pitch") \
    SERIES(19, MOC_ModelGALTX, "plate with a hole and a slot at a pitch") \
    SERIES(20, MOC_ModelGALX, "plate with two holes at a pitch") \
    SERIES(21, MOC_ModelFODR, "block with two holes and a swept side notch") \
    SERIES(22, MOC_ModelFODXZ, "block with a hole, a slot, a swept side notch and chamfers") \
    SERIES(23, MOC_ModelFEPO, "collared pin with an end chamfer") \
    SERIES(24, MOC_ModelGAZE, "collar with a stepped bore and its hexagon-socket cap screw") \
    SERIES(25, MOC_ModelGAZEZ, "template part (one of eight) with a bore") \
    SERIES(26, MOC_ModelGIBU, "template part (one of two)") \
    SERIES(27, MOC_ModelGUVQ, "template part (one of eight) with a bore") \
    SERIES(28, MOC_ModelGUVE, "collared sleeve, with a hexagon-socket cap screw for two series") \
    SERIES(29, MOC_ModelGUVI, "sleeve with two collars and wrench flats, with a cap screw for one series") \
    SERIES(30, MOC_ModelGORTY, "template part (one of two)") \
    SERIES(31, MOC_ModelGORT, "template part") \
    SERIES(32, MOC_ModelFIRA, "template part (one of two)") \
    SERIES(33, MOC_ModelFIRAM, "template part (one of two)") \
    SERIES(34, MOC_ModelFIRPA, "template part (one of twenty)") \
    SERIES(35, MOC_ModelFYR, "ring (cylinder with a bore)") \
    SERIES(36, MOC_ModelGORTO, "template part (one of eight)") \
    SERIES(37, MOC_ModelGORED, "stepped bolt with a recess, tapped hole and wrench flats") \
    SERIES(38, MOC_Modelxodal, "all bodies of one template file chosen from 51 series codes, with per-series engraving and turns") \
    SERIES(39, MOC_ModelGOLT, "sleeve with a two-stage bore") \
    SERIES(40, CMOC_ModelGVELTTK, "option-driven assembly of stretched template parts for about 150 series") \
    SERIES(41, CMOC_ModelFRASK, "template part named after the Order text") \
    SERIES(42, CMOC_ModelFLQ4710, "stroke-stretched template assembly for twenty part numbers, with holes, ports, seal rings, fittings and attachments") \
    SERIES(43, CMOC_ModelFU_VELK_TK, "stroke-stretched template with attachments, lugs and side slots") \
    SERIES(44, CMOC_ModelF_NUJA_TK70, "stroke-stretched template with port fitting, rod, mounting and tapped holes")
// clang-format on

TESSALY_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (TessalyTable.cpp).
extern const PluginTable<ModelParam> kTessalyPlugin;
