// The slide-core-unit dispatch: one model class per ClassType.
#include <memory>

#include "CSCU_Model.h"
#include "CSCU_ModelFERLAQ.h"
#include "CSCU_ModelFERLUV.h"
#include "CSCU_ModelFOW.h"
#include "CSCU_ModelFOWRI.h"
#include "CSCU_ModelFOWTA.h"
#include "CSCU_ModelGEMBO.h"
#include "CSCU_ModelGIDRO.h"
#include "CSCU_ModelPending.h"
#include "ModelDispatch.h"
#include "SkellanClasses.h"

// There is one row per ClassType, from 1 to 10. class_name is also the text that CreateModel's
// default case passes to CSCU_ModelPending, so a row without a case of its own still yields a
// model that names itself.
const kelvara_class_info kSkellanClasses[] = {
    {1, "CSCU_ModelFRASK", "template part named after the Order text, with options -SPC and -BPW"},
    {2, "CSCU_ModelFOWTA", "stepped screw with a hexagon socket, chamfered"},
    {3, "CSCU_ModelFOWRI", "two united blocks with a two-stage round boss and a bore"},
    {4, "CSCU_ModelGEMBO", "block with bores, a ball and a chamfer"},
    {5, "CSCU_ModelFERLAQ", "shaft with a flat, end taps and an end form chosen by ad_righttype"},
    {6, "CSCU_ModelFERLUV", "plain or three-stage shaft with end taps, end form chosen by ad_righttype"},
    {7, "CSCU_ModelFOW", "block unit with block cuts"},
    {8, "CSCU_ModelFOWKE", "large block unit with tapered faces and rows of bores"},
    {9, "CSCU_ModelGIDRO", "bushing: tube with chamfered edges"},
    {10, "CSCU_ModelGUNTEM", "unit assembled from three template parts and cut per series"},
};
// The count comes from the array size, so it follows rows that are added or removed.
const int kSkellanClassCount = sizeof(kSkellanClasses) / sizeof(kSkellanClasses[0]);

const kelvara_class_info* FindSkellanClass(int classType) {
    // The search is linear and returns the first row whose class_type matches, so a later row with
    // the same type would never be found.
    for (const auto& c : kSkellanClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Types 2 to 7 and 9 get their own class. Types 1, 8 and 10 have table rows but no case, so they
// get CSCU_ModelPending. A type such as 11 has no row and yields null.
std::unique_ptr<CSCU_Model> CreateModel(int classType) {
    switch (classType) {
    // One case per class whose build exists.
    case 2: return std::make_unique<CSCU_ModelFOWTA>();
    case 3: return std::make_unique<CSCU_ModelFOWRI>();
    case 4: return std::make_unique<CSCU_ModelGEMBO>();
    case 5: return std::make_unique<CSCU_ModelFERLAQ>();
    case 6: return std::make_unique<CSCU_ModelFERLUV>();
    case 7: return std::make_unique<CSCU_ModelFOW>();
    case 9: return std::make_unique<CSCU_ModelGIDRO>();
    default: {
        // A listed class without its build yet says so; anything else is unknown.
        const kelvara_class_info* row = FindSkellanClass(classType);
        if (!row) return nullptr;
        // row points into the static kSkellanClasses table, so the name pointer stays valid for
        // the model's lifetime.
        return std::make_unique<CSCU_ModelPending>(row->class_name);
    }
    }
}

}  // namespace

// An unlisted ClassType hands RunModel a null pointer.
void DispatchModel(asm_model*& out, ModelParam& rec) {
    RunModel(CreateModel(rec.ClassType), out, rec);
}
