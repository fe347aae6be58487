// The ejector and leader component dispatch: one model class per ClassType.
#include <memory>

#include "ELC_Model.h"
#include "ELC_ModelPending.h"
#include "ELC_ModelPillars.h"
#include "ELC_ModelRings.h"
#include "ELC_ModelShafts.h"
#include "ELC_ModelSleeves.h"
#include "ELC_ModelSteppedPins.h"
#include "ELC_ModelStops.h"
#include "ELC_ModelTubes.h"
#include "ELC_ModelWISKE.h"
#include "ELC_ModelWOPLE.h"
#include "ELC_ModelWashers.h"
#include "ModelDispatch.h"
#include "QuorrinClasses.h"

// The class list hosts read: 42 rows, class types 1 to 42 in order. Lookups go by class_type, not
// by position, so a duplicated class type would only ever find its first row.
const kelvara_class_info kQuorrinClasses[] = {
    {1, "ELC_ModelWIRA", "shaft with a tapped hole in its start face and chamfered ends"},
    {2, "ELC_ModelWIRCO", "shaft with a relieved bore at its far end, a tapped hole and chamfers"},
    {3, "ELC_ModelWIRNU", "shaft with a relieved bore at its far end and chamfers"},
    {4, "ELC_ModelWIZET", "sleeve with a bore and a counterbore at its far end"},
    {5, "ELC_ModelWIRAN", "tube with a bore and chamfered ends"},
    {6, "ELC_ModelWISDO", "stepped pin with a conical lead-in, neck, body and coned end step"},
    {7, "ELC_ModelWISKE", "pin with an end step and two bores, with its socket head cap screw"},
    {8, "ELC_ModelWISPA", "pin with a conical lead-in, neck, body and an M10 tapped end hole"},
    {9, "ELC_ModelWIRPA", "pin with a conical lead-in, with an open retaining ring"},
    {10, "ELC_ModelWOLMI", "collared bushing; variants with bore grooves or edge breaks"},
    {11, "ELC_ModelWOLSE", "ring with a bore"},
    {12, "ELC_ModelWOLVE", "ring with a bore and a radial slot"},
    {13, "ELC_ModelXRUTHA", "headed pin with a groove under the head"},
    {14, "ELC_ModelXRUTLO", "headed pin with a tapped end hole and a groove under the head"},
    {15, "ELC_ModelWOPLE", "support pillar with a tapped end hole and chamfers"},
    {16, "ELC_ModelWOPLIG", "support pillar with a drilled bore and chamfers"},
    {17, "ELC_ModelWAFIN", "sleeve with a bore and counterbore for its screw size"},
    {18, "ELC_ModelWHASO", "shaft with a tapped start hole and a hexagon socket in its end face"},
    {19, "ELC_ModelWOPLIF", "flanged support pillar with two bores"},
    {20, "ELC_ModelWOPLIC", "tube with a bore"},
    {21, "ELC_ModelWABO", "plate with four holes on a rectangle, or with two feet"},
    {22, "ELC_ModelWAWEN", "spacer washer 4 thick"},
    {23, "ELC_ModelWAWEND", "spacer washer 10 thick"},
    {24, "ELC_ModelWAWENG", "spacer washer 4 thick, open by a slot"},
    {25, "ELC_ModelXTORI", "ring 5 thick with a bore and a conical seat"},
    {26, "ELC_ModelXTOBA", "stop disc of diameter 20 with a hole"},
    {27, "ELC_ModelXTOHA", "headed stop pin"},
    {28, "ELC_ModelWERVA", "sleeve with a counterbore, with its screw"},
    {29, "ELC_ModelWUSTRO", "bush with two bores and chamfers"},
    {30, "ELC_ModelWUMBA", "tube with a bore"},
    {31, "ELC_ModelWOLKA", "bushing with ring grooves, with a split collar ring"},
    {32, "ELC_ModelWOLTU", "bush and collar bush with split rings and a groove, sized by PD"},
    {33, "ELC_ModelWACKE", "ring of two offset halves with bevelled cuts"},
    {34, "ELC_ModelXOMBER", "template part"},
    {35, "ELC_ModelXAVEL", "template part"},
    {36, "ELC_ModelXBORA", "template part"},
    {37, "ELC_ModelXPRICO", "template part with an added pin"},
    {38, "ELC_ModelXPRIVA", "template part"},
    {39, "ELC_ModelXODAL", "template part chosen by the Type text"},
    {40, "ELC_ModelXERTA", "return set: bush, retainer, pin, washer or the whole set, by the Type text"},
    {41, "ELC_ModelXRUTEX", "headed pin with a round and shallow bore, or a groove and tapped holes, by the Type text"},
    {42, "ELC_ModelWEPPO", "three-stage stepped pin with a hexagon socket"},
};
// Derived from the array's size, so it follows the table when rows are added or removed.
const int kQuorrinClassCount = sizeof(kQuorrinClasses) / sizeof(kQuorrinClasses[0]);

// Linear scan of the static table. The pointer it returns stays valid for the program's life. Any
// type without a row, such as 0, 43 or a negative number, gives null.
const kelvara_class_info* FindQuorrinClass(int classType) {
    for (const auto& c : kQuorrinClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Each call makes a new model, so nothing carries over from one record to the next. Only the types
// with a case here get a real build: 1 to 8, 11, 12, 15 to 17, 19, 20, 22 to 27, 29, 30 and 42.
std::unique_ptr<ELC_Model> CreateModel(int classType) {
    switch (classType) {
    case 1: return std::make_unique<ELC_ModelWIRA>();
    case 2: return std::make_unique<ELC_ModelWIRCO>();
    case 3: return std::make_unique<ELC_ModelWIRNU>();
    case 4: return std::make_unique<ELC_ModelWIZET>();
    case 5: return std::make_unique<ELC_ModelWIRAN>();
    case 6: return std::make_unique<ELC_ModelWISDO>();
    case 7: return std::make_unique<ELC_ModelWISKE>();
    case 8: return std::make_unique<ELC_ModelWISPA>();
    case 11: return std::make_unique<ELC_ModelWOLSE>();
    case 12: return std::make_unique<ELC_ModelWOLVE>();
    case 15: return std::make_unique<ELC_ModelWOPLE>();
    case 16: return std::make_unique<ELC_ModelWOPLIG>();
    case 17: return std::make_unique<ELC_ModelWAFIN>();
    case 19: return std::make_unique<ELC_ModelWOPLIF>();
    case 20: return std::make_unique<ELC_ModelWOPLIC>();
    case 22: return std::make_unique<ELC_ModelWAWEN>();
    case 23: return std::make_unique<ELC_ModelWAWEND>();
    case 24: return std::make_unique<ELC_ModelWAWENG>();
    case 25: return std::make_unique<ELC_ModelXTORI>();
    case 26: return std::make_unique<ELC_ModelXTOBA>();
    case 27: return std::make_unique<ELC_ModelXTOHA>();
    case 29: return std::make_unique<ELC_ModelWUSTRO>();
    case 30: return std::make_unique<ELC_ModelWUMBA>();
    case 42: return std::make_unique<ELC_ModelWEPPO>();
    // Reached by the listed types that have no case: 9, 10, 13, 14, 18, 21, 28 and 31 to 41. For
    // example, 9 gives an ELC_ModelPending carrying the name "ELC_ModelWIRPA". Giving a type its
    // build means adding a case above; its row in kQuorrinClasses stays as it is.
    default: {
        // A listed class without its build yet says so; anything else is unknown.
        const kelvara_class_info* row = FindQuorrinClass(classType);
        // A type with no row in the table gives no model at all, so RunModel receives an empty
        // pointer.
        if (!row) return nullptr;
        return std::make_unique<ELC_ModelPending>(row->class_name);
    }
    }
}

}  // namespace

void DispatchModel(asm_model*& out, ModelParam& rec) {
    // The unique_ptr is moved into RunModel, which owns the model from then on.
    RunModel(CreateModel(rec.ClassType), out, rec);
}
