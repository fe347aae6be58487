// The angular-pin dispatch: one model class per ClassType.
#include <memory>

#include "AP_Model.h"
#include "AP_ModelBEKRA.h"
#include "AP_ModelBELMA.h"
#include "AP_ModelBITRO.h"
#include "AP_ModelBOLTA.h"
#include "AP_ModelBORVE.h"
#include "AP_ModelBREVA.h"
#include "AP_ModelDELVO.h"
#include "AP_ModelDESKO.h"
#include "AP_ModelDIVOL.h"
#include "AP_ModelDOBRA.h"
#include "AP_ModelDOMAR.h"
#include "AP_ModelDORFE.h"
#include "AP_ModelDRAVE.h"
#include "AP_ModelDROSK.h"
#include "AP_ModelDRUMO.h"
#include "AP_ModelDUNTA.h"
#include "AP_ModelDUNVO.h"
#include "AP_ModelDURIN.h"
#include "AP_ModelGRAUP.h"
#include "ModelDispatch.h"
#include "OstraveClasses.h"

// The class table hosts are given. Each ClassType from 1 to 19 appears once, in order, and
// CreateModel below builds exactly the class named in the same row, so a row added here needs a
// matching case there.
const kelvara_class_info kOstraveClasses[] = {
    {1, "CAP_ModelDOMAR", "round pin: head with conical top, shank with ball end, optional collar and head flat"},
    {2, "CAP_ModelDELVO", "round pin with head-angle, crown, undercut and flat options"},
    {3, "CAP_ModelDURIN", "headless pin with flats, tapped end, stud, hexagon socket or collar end by Type"},
    {4, "CAP_ModelDESKO", "block with angled face, stepped body and bolt holes"},
    {5, "CAP_ModelDIVOL", "round bar with a hexagon socket in each end"},
    {6, "CAP_ModelDOBRA", "flat plate of thickness 8 with two counterbored holes and end slots"},
    {7, "CAP_ModelBREVA", "locking block with swept grooves and ball seats"},
    {8, "CAP_ModelBOLTA", "angled locking block with three tapped holes"},
    {9, "CAP_ModelBORVE", "angled locking block with counterbored holes"},
    {10, "CAP_ModelDORFE", "block made by sweeping a six-sided profile"},
    {11, "CAP_ModelGRAUP", "block assembly whose faces are coloured one by one"},
    {12, "CAP_ModelBELMA", "angled locking block with counterbored and side holes"},
    {13, "CAP_ModelDRUMO", "angular block with stepped top, angled bottom, counterbored bolt holes and a slanted pin hole"},
    {14, "CAP_ModelDRAVE", "angular block, mirrored layout with two bolt holes"},
    {15, "CAP_ModelDROSK", "angular block, second mirrored layout"},
    {16, "CAP_ModelDUNTA", "angled block with two tapped holes and a slanted pin hole"},
    {17, "CAP_ModelDUNVO", "angled block with counterbored holes and a slanted pin hole"},
    {18, "CAP_ModelBEKRA", "round pin with head, tapered tip and undercut below the head"},
    {19, "CAP_ModelBITRO", "round pin with flat end, two flats and a tapped hole in the end"},
};
// The count is taken from the array's size, so it follows the table as rows are added; with the 19
// rows above it is 19.
const int kOstraveClassCount = sizeof(kOstraveClasses) / sizeof(kOstraveClasses[0]);

namespace {

// Turns a ClassType into a newly made model, owned by the returned pointer. Any number outside 1
// to 19 falls to the default case and gives null. That includes the record's default ClassType of
// -1, which is what a record gets when no class was set.
std::unique_ptr<CAP_Model> CreateModel(int classType) {
    switch (classType) {
    case 1: return std::make_unique<CAP_ModelDOMAR>();
    case 2: return std::make_unique<CAP_ModelDELVO>();
    case 3: return std::make_unique<CAP_ModelDURIN>();
    case 4: return std::make_unique<CAP_ModelDESKO>();
    case 5: return std::make_unique<CAP_ModelDIVOL>();
    case 6: return std::make_unique<CAP_ModelDOBRA>();
    case 7: return std::make_unique<CAP_ModelBREVA>();
    case 8: return std::make_unique<CAP_ModelBOLTA>();
    case 9: return std::make_unique<CAP_ModelBORVE>();
    case 10: return std::make_unique<CAP_ModelDORFE>();
    case 11: return std::make_unique<CAP_ModelGRAUP>();
    case 12: return std::make_unique<CAP_ModelBELMA>();
    case 13: return std::make_unique<CAP_ModelDRUMO>();
    case 14: return std::make_unique<CAP_ModelDRAVE>();
    case 15: return std::make_unique<CAP_ModelDROSK>();
    case 16: return std::make_unique<CAP_ModelDUNTA>();
    case 17: return std::make_unique<CAP_ModelDUNVO>();
    case 18: return std::make_unique<CAP_ModelBEKRA>();
    case 19: return std::make_unique<CAP_ModelBITRO>();
    // Null is handed on to RunModel unchanged, so what an unknown class leads to is decided there.
    default: return nullptr;
    }
}

}  // namespace

// One model is created for each call and is not kept. The unique_ptr passes ownership of it to
// RunModel, together with the output slot and the record the build reads. For example, a record
// with ClassType 16 is built by CAP_ModelDUNTA, and one with ClassType 20 reaches RunModel as
// null.
void DispatchModel(asm_model*& out, ModelParam& rec) {
    RunModel(CreateModel(rec.ClassType), out, rec);
}
