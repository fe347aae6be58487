// The mold-opening-controller dispatch: one model class per ClassType.
#include <memory>

#include "MOC_Model.h"
#include "MOC_ModelFALO.h"
#include "MOC_ModelFIRA.h"
#include "MOC_ModelFIRAM.h"
#include "MOC_ModelFIRPA.h"
#include "MOC_ModelFUMAX.h"
#include "MOC_ModelFUMAZ.h"
#include "MOC_ModelFYR.h"
#include "MOC_ModelGALM.h"
#include "MOC_ModelGALRM.h"
#include "MOC_ModelGALT.h"
#include "MOC_ModelGALTX.h"
#include "MOC_ModelGALX.h"
#include "MOC_ModelGAZEZ.h"
#include "MOC_ModelGESK.h"
#include "MOC_ModelGIBU.h"
#include "MOC_ModelGIBUR.h"
#include "MOC_ModelGOLT.h"
#include "MOC_ModelGORQT.h"
#include "MOC_ModelGORT.h"
#include "MOC_ModelGORTO.h"
#include "MOC_ModelGORTY.h"
#include "MOC_ModelPending.h"
#include "ModelDispatch.h"
#include "TessalyClasses.h"

// Rows run by class type from 1 to 44, each type once. FindTessalyClass searches these rows.
// CreateModel falls back on a row's class_name for a type that has no case of its own. A type that
// has a case but no row here still builds. A row without a case (for example 5, MOC_ModelGOR) only
// ever gets the pending model.
const kelvara_class_info kTessalyClasses[] = {
    {1, "MOC_ModelGESK", "three-stage round bolt with hexagon socket"},
    {2, "MOC_ModelFUMAZ", "two-stage round bolt with hexagon socket and a cross cut"},
    {3, "MOC_ModelFALO", "three-stage round bolt with hexagon socket"},
    {4, "MOC_ModelFUMAX", "four-stage round bolt with hexagon socket"},
    {5, "MOC_ModelGOR", "bolt with a conical neck and hexagon socket, and a separate sleeve"},
    {6, "MOC_ModelGORQT", "template part (one of four)"},
    {7, "MOC_ModelGIBUR", "template part (one of two)"},
    {8, "MOC_ModelFENZ", "plate with an end hole, a slot and chamfered corners"},
    {9, "MOC_ModelFENZR", "plate with an end hole, a slot and chamfered corners"},
    {10, "MOC_ModelFEN", "plate with a foot step, an end hole, a slot and chamfered corners"},
    {11, "MOC_ModelFENR", "plate with a foot step, an end hole, a slot and chamfered corners"},
    {12, "MOC_ModelFENV", "plate with a slot and chamfered edges"},
    {13, "MOC_ModelFENVR", "plate with a slot and chamfered edges"},
    {14, "MOC_ModelFENY", "plate with two slots and chamfered edges"},
    {15, "MOC_ModelFENYR", "plate with two slots and chamfered edges"},
    {16, "MOC_ModelGALM", "plate with two holes at a pitch"},
    {17, "MOC_ModelGALRM", "plate with two holes at a pitch"},
    {18, "MOC_ModelGALT", "plate with a hole and a slot at a pitch"},
    {19, "MOC_ModelGALTX", "plate with a hole and a slot at a pitch"},
    {20, "MOC_ModelGALX", "plate with two holes at a pitch"},
    {21, "MOC_ModelFODR", "block with two holes and a swept side notch"},
    {22, "MOC_ModelFODXZ", "block with a hole, a slot, a swept side notch and chamfers"},
    {23, "MOC_ModelFEPO", "collared pin with an end chamfer"},
    {24, "MOC_ModelGAZE", "collar with a stepped bore and its hexagon-socket cap screw"},
    {25, "MOC_ModelGAZEZ", "template part (one of eight) with a bore"},
    {26, "MOC_ModelGIBU", "template part (one of two)"},
    {27, "MOC_ModelGUVQ", "template part (one of eight) with a bore"},
    {28, "MOC_ModelGUVE", "collared sleeve, with a hexagon-socket cap screw for two series"},
    {29, "MOC_ModelGUVI", "sleeve with two collars and wrench flats, with a cap screw for one series"},
    {30, "MOC_ModelGORTY", "template part (one of two)"},
    {31, "MOC_ModelGORT", "template part"},
    {32, "MOC_ModelFIRA", "template part (one of two)"},
    {33, "MOC_ModelFIRAM", "template part (one of two)"},
    {34, "MOC_ModelFIRPA", "template part (one of twenty)"},
    {35, "MOC_ModelFYR", "ring (cylinder with a bore)"},
    {36, "MOC_ModelGORTO", "template part (one of eight)"},
    {37, "MOC_ModelGORED", "stepped bolt with a recess, tapped hole and wrench flats"},
    {38, "MOC_Modelxodal", "all bodies of one template file chosen from 51 series codes, with per-series engraving and turns"},
    {39, "MOC_ModelGOLT", "sleeve with a two-stage bore"},
    {40, "CMOC_ModelGVELTTK", "option-driven assembly of stretched template parts for about 150 series"},
    {41, "CMOC_ModelFRASK", "template part named after the Order text"},
    {42, "CMOC_ModelFLQ4710", "stroke-stretched template assembly for twenty part numbers, with holes, ports, seal rings, fittings and attachments"},
    {43, "CMOC_ModelFU_VELK_TK", "stroke-stretched template with attachments, lugs and side slots"},
    {44, "CMOC_ModelF_NUJA_TK70", "stroke-stretched template with port fitting, rod, mounting and tapped holes"},
};
// Taken from the array's size, so adding or removing a row keeps the count right without editing
// it.
const int kTessalyClassCount = sizeof(kTessalyClasses) / sizeof(kTessalyClasses[0]);

// A linear scan where the first row with a matching class_type wins. The pointer it returns points
// into the static table and stays valid for the whole run. It returns nullptr for any type without
// a row, such as 0 or 45.
const kelvara_class_info* FindTessalyClass(int classType) {
    for (const auto& c : kTessalyClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Returns a fresh model that the caller owns. Of the 44 listed types, the 21 with a case each
// build their own class. The other 23 (5, 8 to 15, 21 to 24, 27 to 29, 37, 38 and 40 to 44) get
// MOC_ModelPending. Any type missing from the table, such as 0 or 45, yields nullptr. Each case's
// class matches the class_name of its row; keep the two in step when adding a build.
std::unique_ptr<MOC_Model> CreateModel(int classType) {
    switch (classType) {
    case 1: return std::make_unique<MOC_ModelGESK>();
    case 2: return std::make_unique<MOC_ModelFUMAZ>();
    case 3: return std::make_unique<MOC_ModelFALO>();
    case 4: return std::make_unique<MOC_ModelFUMAX>();
    case 6: return std::make_unique<MOC_ModelGORQT>();
    case 7: return std::make_unique<MOC_ModelGIBUR>();
    case 16: return std::make_unique<MOC_ModelGALM>();
    case 17: return std::make_unique<MOC_ModelGALRM>();
    case 18: return std::make_unique<MOC_ModelGALT>();
    case 19: return std::make_unique<MOC_ModelGALTX>();
    case 20: return std::make_unique<MOC_ModelGALX>();
    case 25: return std::make_unique<MOC_ModelGAZEZ>();
    case 26: return std::make_unique<MOC_ModelGIBU>();
    case 30: return std::make_unique<MOC_ModelGORTY>();
    case 31: return std::make_unique<MOC_ModelGORT>();
    case 32: return std::make_unique<MOC_ModelFIRA>();
    case 33: return std::make_unique<MOC_ModelFIRAM>();
    case 34: return std::make_unique<MOC_ModelFIRPA>();
    case 35: return std::make_unique<MOC_ModelFYR>();
    case 36: return std::make_unique<MOC_ModelGORTO>();
    case 39: return std::make_unique<MOC_ModelGOLT>();
    default: {
        // A listed class without its build yet says so; anything else is unknown.
        const kelvara_class_info* row = FindTessalyClass(classType);
        if (!row) return nullptr;
        // The pending model is named after the table row, so the name it reports comes from
        // kTessalyClasses and not from this switch.
        return std::make_unique<MOC_ModelPending>(row->class_name);
    }
    }
}

}  // namespace

// Ownership of the created model moves into RunModel, which may receive nullptr for an unknown
// ClassType. out is passed by reference to pointer so that RunModel can set the caller's
// asm_model.
void DispatchModel(asm_model*& out, ModelParam& rec) {
    RunModel(CreateModel(rec.ClassType), out, rec);
}
