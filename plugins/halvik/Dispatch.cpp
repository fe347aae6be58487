// The heating-item dispatch: one model class per ClassType.
#include <memory>

#include "CHC_ModelKGIJ.h"
#include "CHC_ModelREI.h"
#include "CHC_ModelRJGI.h"
#include "CHC_ModelRNGI.h"
#include "CHC_ModelRUGI.h"
#include "CHC_ModelRWGI.h"
#include "CHC_ModelRZGI.h"
#include "CHC_ModelTINK.h"
#include "HC_Model.h"
#include "HC_ModelGRGI.h"
#include "HC_ModelFRZ.h"
#include "HC_ModelKKR.h"
#include "HC_ModelKKRParts.h"
#include "HC_ModelListedItems.h"
#include "HC_ModelTerminals.h"
#include "HC_ModelRGIE.h"
#include "HalvikClasses.h"
#include "ModelDispatch.h"

// Maps each ClassType to its model class name and a description. There is no entry for 6, and
// CreateModel has no case for 6 either, so keep the two in step: a type listed here with no case
// there would be found by FindHalvikClass but never built.
const kelvara_class_info kHalvikClasses[] = {
    {1, "HC_ModelGRGI", "heater: template lead end chosen by M4/G4, sheath D x L, series-specific collars"},
    {2, "HC_ModelRGIE", "hexagon-headed fitting with bored body, cross hole and end slot"},
    {3, "HC_ModelKKR", "item from templates (KKR, GG-KKR, KKRU, GG-KKRU, Z-KKR series)"},
    {4, "HC_ModelGKW", "item from one of five templates chosen by the exact value of D"},
    {5, "HC_ModelRIR", "item from templates (R-IR, G-R-IR, G-FIRE)"},
    {7, "HC_ModelFRZ", "item from three templates"},
    {8, "HC_ModelKKRFU", "item from one template"},
    {9, "HC_ModelKKRE", "item from six templates chosen by D"},
    {10, "HC_ModelKKRI", "item from one template"},
    {11, "HC_ModelFTY", "item from one template"},
    {12, "HC_ModelFTN", "item from one template"},
    {13, "CHC_ModelKGIJ", "hexagon fitting with neck and stepped bore"},
    {14, "CHC_ModelRZGIO", "heater: template lead end by D and M4/G4, sheath rebuilt, series-specific collars"},
    {15, "CHC_ModelRZGIE", "heater of the RZGIE series: template lead end by D and M4/G4, sheath rebuilt, collars"},
    {16, "CHC_ModelRWGI", "heater: template lead end by D, sheath D x L"},
    {17, "CHC_ModelRGIU", "heater: template lead end by D, sheath D x L"},
    {18, "CHC_ModelRUGIO", "heater: template lead end by D and M4/G4, sheath rebuilt"},
    {19, "CHC_ModelRUGIE", "heater of the RUGIE series: template lead end by D and M4/G4, sheath rebuilt"},
    {20, "CHC_ModelRUGIM", "heater of the RUGIM series: template lead end by D and M4/G4, sheath rebuilt"},
    {21, "CHC_ModelRNGIO", "heater of the RNGIO series: template lead end by D and M4/G4, sheath added"},
    {22, "CHC_ModelRNGIE", "heater of the RNGIE series: template lead end by D and M4/G4, sheath added"},
    {23, "CHC_ModelRNGIM", "heater of the RNGIM series: template lead end by D and M4/G4, sheath added"},
    {24, "CHC_ModelRJGIO", "heater of the RJGIO series: turned template lead end by D and M4/G4, sheath added"},
    {25, "CHC_ModelRJGIE", "heater of the RJGIE series: turned template lead end by D and M4/G4, sheath added"},
    {26, "CHC_ModelRJGIG", "heater of the RJGIG series: turned template lead end by D and M4/G4, sheath added"},
    {27, "CHC_ModelRJGIM", "heater of the RJGIM series: turned template lead end by D and M4/G4, sheath added"},
    {28, "CHC_ModelTINK", "stepped pin of diameter No"},
    {29, "CHC_ModelMGKFF", "item from one template"},
    {30, "CHC_ModelKKRF", "item from one template"},
    {31, "CHC_ModelREI", "band heater with clamp lugs, clamp screws and lead"},
};
// The count comes from the array size, so adding or removing a row updates it. The table has 30
// rows: 1 to 5 and 7 to 31.
const int kHalvikClassCount = sizeof(kHalvikClasses) / sizeof(kHalvikClasses[0]);

// A linear search in table order. The pointer it returns points into the static table, so it stays
// valid for the whole run. Any type without a row, such as 6, gives null.
const kelvara_class_info* FindHalvikClass(int classType) {
    for (const auto& c : kHalvikClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Returns null for any class type without a case, for example 6 or 0; that null goes on to
// RunModel unchanged.
std::unique_ptr<HC_Model> CreateModel(int classType) {
    switch (classType) {
    // Type 1 covers every GRGI variant; HC_ModelGRGI::Stem and Shape tell the types apart.
    case 1: return std::make_unique<HC_ModelGRGI>();
    case 2: return std::make_unique<HC_ModelRGIE>();
    case 3: return std::make_unique<HC_ModelKKR>();
    case 4: return std::make_unique<HC_ModelGKW>();
    case 5: return std::make_unique<HC_ModelRIR>();
    case 7: return std::make_unique<HC_ModelFRZ>();
    case 8: return std::make_unique<HC_ModelKKRFU>();
    case 9: return std::make_unique<HC_ModelKKRE>();
    case 10: return std::make_unique<HC_ModelKKRI>();
    case 11: return std::make_unique<HC_ModelFTY>();
    case 12: return std::make_unique<HC_ModelFTN>();
    case 13: return std::make_unique<CHC_ModelKGIJ>();
    // Types 14 to 27 are the straight heaters: each class here fixes only its own template stem
    // and sheath step.
    case 14: return std::make_unique<CHC_ModelRZGIO>();
    case 15: return std::make_unique<CHC_ModelRZGIE>();
    case 16: return std::make_unique<CHC_ModelRWGI>();
    // Type 17 goes to CHC_ModelRGIU, which shares the added-sheath shape with types 21 to 23 but
    // chooses its lead end by D band only.
    case 17: return std::make_unique<CHC_ModelRGIU>();
    case 18: return std::make_unique<CHC_ModelRUGIO>();
    case 19: return std::make_unique<CHC_ModelRUGIE>();
    case 20: return std::make_unique<CHC_ModelRUGIM>();
    case 21: return std::make_unique<CHC_ModelRNGIO>();
    case 22: return std::make_unique<CHC_ModelRNGIE>();
    case 23: return std::make_unique<CHC_ModelRNGIM>();
    // Types 24 to 27 all derive from HC_TurnedLeadHeater, so they share one Shape and differ only
    // in their stem prefix; RJGIE alone passes false to BandStem.
    case 24: return std::make_unique<CHC_ModelRJGIO>();
    case 25: return std::make_unique<CHC_ModelRJGIE>();
    case 26: return std::make_unique<CHC_ModelRJGIG>();
    case 27: return std::make_unique<CHC_ModelRJGIM>();
    case 28: return std::make_unique<CHC_ModelTINK>();
    case 29: return std::make_unique<CHC_ModelMGKFF>();
    case 30: return std::make_unique<CHC_ModelKKRF>();
    case 31: return std::make_unique<CHC_ModelREI>();
    default: return nullptr;
    }
}

}  // namespace

// rec.ClassType alone selects the model. Both out and rec are passed through to RunModel by
// reference.
void DispatchModel(asm_model*& out, ModelParam& rec) {
    // The model is handed over as a temporary unique_ptr, so nothing here holds it once the call
    // returns.
    RunModel(CreateModel(rec.ClassType), out, rec);
}
