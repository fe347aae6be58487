// The ejector and leader component classes: one row per ClassType (class
// name, one line for hosts), the one list the plug-in's table, dispatch and
// description are made from. A SERIES row declares its class here; its Build
// lives in its series file, ELC_Model<CODE>.cpp, or in the family file that
// lists its code. An OWN row's class is declared in its own header.
#pragma once

#include "ELC_Model.h"
#include "ELC_ModelXODAL.h"
#include "PluginTable.h"

// ELC_ModelXTOBA and ELC_ModelXTOHA call ELC_Model members (BuildTurned, Cylinder, MarkAlong)
// unqualified in their Build and read m_ModelParam, so SERIES classes get those members through
// ELC_Model. QUORRIN_CLASSES is expanded twice. In this header, SERIES rows declare their class
// and OWN and LISTED rows declare nothing. ELC_ModelXODAL, ClassType 39 and the only OWN row,
// comes from its own header, which is included above. QuorrinTable.cpp makes both SERIES and OWN
// rows into built table rows and sends LISTED rows to KELVARA_TABLE_ROW_LISTED, though the list
// now has none. Adding a class is one row here, and the table rows and declaration follow from it.
#define KELVARA_SERIES_BASE ELC_Model
// clang-format off
#define QUORRIN_CLASSES(SERIES, OWN, LISTED) \
    SERIES(1, ELC_ModelWIRA, "shaft with a tapped hole in its start face and chamfered ends") \
    SERIES(2, ELC_ModelWIRCO, "shaft with a relieved bore at its far end, a tapped hole and chamfers") \
    SERIES(3, ELC_ModelWIRNU, "shaft with a relieved bore at its far end and chamfers") \
    SERIES(4, ELC_ModelWIZET, "sleeve with a bore and a counterbore at its far end") \
    SERIES(5, ELC_ModelWIRAN, "tube with a bore and chamfered ends") \
    SERIES(6, ELC_ModelWISDO, "stepped pin with a conical lead-in, neck, body and coned end step") \
    SERIES(7, ELC_ModelWISKE, "pin with an end step and two bores, with its socket head cap screw") \
    SERIES(8, ELC_ModelWISPA, "pin with a conical lead-in, neck, body and an M10 tapped end hole") \
    SERIES(9, ELC_ModelWIRPA, "pin with a conical lead-in, with an open retaining ring") \
    SERIES(10, ELC_ModelWOLMI, "collared bushing; variants with bore grooves or edge breaks") \
    SERIES(11, ELC_ModelWOLSE, "ring with a bore") \
    SERIES(12, ELC_ModelWOLVE, "ring with a bore and a radial slot") \
    SERIES(13, ELC_ModelXRUTHA, "headed pin with a groove under the head") \
    SERIES(14, ELC_ModelXRUTLO, "headed pin with a tapped end hole and a groove under the head") \
    SERIES(15, ELC_ModelWOPLE, "support pillar with a tapped end hole and chamfers") \
    SERIES(16, ELC_ModelWOPLIG, "support pillar with a drilled bore and chamfers") \
    SERIES(17, ELC_ModelWAFIN, "sleeve with a bore and counterbore for its screw size") \
    SERIES(18, ELC_ModelWHASO, "shaft with a tapped start hole and a hexagon socket in its end face") \
    SERIES(19, ELC_ModelWOPLIF, "flanged support pillar with two bores") \
    SERIES(20, ELC_ModelWOPLIC, "tube with a bore") \
    SERIES(21, ELC_ModelWABO, "plate with four holes on a rectangle, or with two feet") \
    SERIES(22, ELC_ModelWAWEN, "spacer washer 4 thick") \
    SERIES(23, ELC_ModelWAWEND, "spacer washer 10 thick") \
    SERIES(24, ELC_ModelWAWENG, "spacer washer 4 thick, open by a slot") \
    SERIES(25, ELC_ModelXTORI, "ring 5 thick with a bore and a conical seat") \
    SERIES(26, ELC_ModelXTOBA, "stop disc of diameter 20 with a hole") \
    SERIES(27, ELC_ModelXTOHA, "headed stop pin") \
    SERIES(28, ELC_ModelWERVA, "sleeve with a counterbore, with its screw") \
    SERIES(29, ELC_ModelWUSTRO, "bush with two bores and chamfers") \
    SERIES(30, ELC_ModelWUMBA, "tube with a bore") \
    SERIES(31, ELC_ModelWOLKA, "bushing with ring grooves, with a split collar ring") \
    SERIES(32, ELC_ModelWOLTU, "bush and collar bush with split rings and a groove, sized by PD") \
    SERIES(33, ELC_ModelWACKE, "ring of two offset halves with bevelled cuts") \
    SERIES(34, ELC_ModelXOMBER, "template part") \
    SERIES(35, ELC_ModelXAVEL, "template part") \
    SERIES(36, ELC_ModelXBORA, "template part") \
    SERIES(37, ELC_ModelXPRICO, "template part with an added pin") \
    SERIES(38, ELC_ModelXPRIVA, "template part") \
    OWN(39, ELC_ModelXODAL, "template part chosen by the Type text") \
    SERIES(40, ELC_ModelXERTA, "return set: bush, retainer, pin, washer or the whole set, by the Type text") \
    SERIES(41, ELC_ModelXRUTEX, "headed pin with a round and shallow bore, or a groove and tapped holes, by the Type text") \
    SERIES(42, ELC_ModelWEPPO, "three-stage stepped pin with a hexagon socket")
// clang-format on

QUORRIN_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)

// The plug-in's table (QuorrinTable.cpp).
extern const PluginTable<ModelParam> kQuorrinPlugin;
