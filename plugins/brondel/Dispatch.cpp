// The sprue-bushing dispatch: one model class per ClassType.
#include <memory>

#include "BrondelClasses.h"
#include "ModelDispatch.h"
#include "SBALR_Model.h"
#include "SBALR_ModelJNEK.h"
#include "SBALR_ModelKEEH.h"
#include "SBALR_ModelKEES.h"
#include "SBALR_ModelKEESA.h"
#include "SBALR_ModelKEES_E.h"
#include "SBALR_ModelKEEX.h"
#include "SBALR_ModelKETM.h"
#include "SBALR_ModelKETSA.h"
#include "SBALR_ModelLKSK.h"
#include "SBALR_ModelPending.h"

// Holds the same eighteen rows as BRONDEL_CLASSES in BrondelSeries.h (ClassType, class name,
// one-line description, in ClassType order 1 to 18), so a row changed in one list has to be
// changed in the other for hosts and dispatch to agree.
const kelvara_class_info kBrondelClasses[] = {
    {1, "CSBALR_ModelKEESA", "flanged sprue bushing with bolt slots and screws, features built in place"},
    {2, "CSBALR_ModelKETSA", "flanged sprue bushing, 40 x 10 flange, two bolt slots and screws, conical inlet, tapered shank for some series"},
    {3, "CSBALR_ModelKEKRA", "sprue bushing with a plain 30 x 15 flange and spigot, conical inlet, radial hole and the full runner set"},
    {4, "CSBALR_ModelKEFRA", "plain-flange sprue bushing with the full runner set and a tapered shank"},
    {5, "CSBALR_ModelKEEX", "flanged sprue bushing, 30 x 8 flange, 10 mm counterbores on a 22 mm circle"},
    {6, "CSBALR_ModelKEES_E", "flanged sprue bushing with a fixed 3.5 mm orifice"},
    {7, "CSBALR_ModelKEES", "flanged sprue bushing, 40 x 10 flange, two or four counterbored bolt slots and cap screws"},
    {8, "CSBALR_ModelKUOR", "flanged sprue bushing with closed counterbored holes in three size groups, M5/M6/M8 screws"},
    {9, "CSBALR_ModelKEKR", "plain-flange sprue bushing, flange size by series, optional tapered shank and key bar"},
    {10, "CSBALR_ModelKBR", "extension sprue bushing: 60 mm flange with a conical nozzle recess, collar, four open counterbored slots"},
    {11, "CSBALR_ModelKETM", "headed bushing with two counterbored slots, tapered shank, blind bore and through hole, M4 or M5 screws"},
    {12, "CSBALR_ModelLKSK", "spacer ring: disc with a bore and four holes on a pitch circle"},
    {13, "CSBALR_ModelKJEI", "straight sprue bushing with or without a small flatted head, outer taper"},
    {14, "CSBALR_ModelJNEK", "locating rings and a locating-ring screw"},
    {15, "CSBALR_ModelKEGZ", "cooled flanged sprue bushing: water channel and two O-ring grooves, O-rings as bodies"},
    {16, "CSBALR_ModelKBIL", "extension nozzle bushing with conical tip and its 100 mm mounting plate"},
    {17, "CSBALR_ModelKEEH", "small sprue bushing with a 20 mm head and no bolts"},
    {18, "CSBALR_ModelINY_EI", "hot-runner parts loaded from template files"},
};
// Derived from the array size, so adding or removing a row updates it without another edit; with
// the rows above it is 18.
const int kBrondelClassCount = sizeof(kBrondelClasses) / sizeof(kBrondelClasses[0]);

// Scans the rows in order and returns the first whose class_type matches; a ClassType outside the
// table, such as 0 or 19, gives null.
const kelvara_class_info* FindBrondelClass(int classType) {
    for (const auto& c : kBrondelClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Nine ClassTypes (1, 2, 5, 6, 7, 11, 12, 14 and 17) get their own model class here. Any other
// ClassType listed in kBrondelClasses gets a CSBALR_ModelPending named after its row. For example,
// 8 gives a pending model for "CSBALR_ModelKUOR". A ClassType missing from the table gives null.
std::unique_ptr<CSBALR_Model> CreateModel(int classType) {
    switch (classType) {
    case 1: return std::make_unique<CSBALR_ModelKEESA>();
    case 2: return std::make_unique<CSBALR_ModelKETSA>();
    case 5: return std::make_unique<CSBALR_ModelKEEX>();
    case 6: return std::make_unique<CSBALR_ModelKEES_E>();
    case 7: return std::make_unique<CSBALR_ModelKEES>();
    case 11: return std::make_unique<CSBALR_ModelKETM>();
    case 12: return std::make_unique<CSBALR_ModelLKSK>();
    case 14: return std::make_unique<CSBALR_ModelJNEK>();
    case 17: return std::make_unique<CSBALR_ModelKEEH>();
    default: {
        // A listed class without its build yet says so; anything else is unknown.
        const kelvara_class_info* row = FindBrondelClass(classType);
        // Null here only for a ClassType without a row, so the caller gets an empty pointer rather
        // than a pending model.
        if (!row) return nullptr;
        // The name passed is the row's class name, the same text hosts see in the class table.
        return std::make_unique<CSBALR_ModelPending>(row->class_name);
    }
    }
}

}  // namespace

// The model is chosen by rec.ClassType as read at intake, then handed, together with out and the
// record, to RunModel, which takes ownership of the created object.
void DispatchModel(asm_model*& out, ModelParam& rec) {
    RunModel(CreateModel(rec.ClassType), out, rec);
}
