// The pin-point-gate-bushing dispatch: one model class per ClassType.
#include <memory>

#include "ModelDispatch.h"
#include "MorvathClasses.h"
#include "PPGB_Model.h"
#include "PPGB_ModelBHEG.h"
#include "PPGB_ModelBHEQO.h"
#include "PPGB_ModelBHGQ.h"
#include "PPGB_ModelBHGZ.h"
#include "PPGB_ModelDZHFS.h"

// ClassType numbers here must match the cases in CreateModel; a type listed here without a case
// gets a null model.
const kelvara_class_info kMorvathClasses[] = {
    {1, "CPPGB_ModelBHGQ", "headed gate bushing: head cylinder, front tip, flow path, alterations"},
    {2, "CPPGB_ModelBHGZ", "stepped gate bushing with a middle stage, or a template body cut to length"},
    {3, "CPPGB_ModelBHEG", "stepped gate bushing with a tapered bore chosen by the series"},
    {4, "CPPGB_ModelDZHFS", "template set named after the Order text, marked on one body"},
    {5, "CPPGB_ModelBHEQO", "plain cylindrical gate bushing with the flow path"},
};
// Counted from the array itself, so adding a row needs no second edit.
const int kMorvathClassCount = sizeof(kMorvathClasses) / sizeof(kMorvathClasses[0]);

// Linear scan returning the first row with that type; an unknown type gives null.
const kelvara_class_info* FindMorvathClass(int classType) {
    for (const auto& c : kMorvathClasses)
        if (c.class_type == classType) return &c;
    return nullptr;
}

namespace {

// Unknown types, including the 0 of a record whose ClassType was never filled, give null.
std::unique_ptr<CPPGB_Model> CreateModel(int classType) {
    switch (classType) {
    case 1: return std::make_unique<CPPGB_ModelBHGQ>();
    case 2: return std::make_unique<CPPGB_ModelBHGZ>();
    case 3: return std::make_unique<CPPGB_ModelBHEG>();
    case 4: return std::make_unique<CPPGB_ModelDZHFS>();
    case 5: return std::make_unique<CPPGB_ModelBHEQO>();
    default: return nullptr;
    }
}

}  // namespace

void DispatchModel(asm_model*& out, ModelParam& rec) {
    // The newly made model is handed to RunModel together with the output and the record.
    RunModel(CreateModel(rec.ClassType), out, rec);
}
