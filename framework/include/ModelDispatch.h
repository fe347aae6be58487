// The dispatch every plug-in runs once its model class is chosen: the model
// gets a copy of the record, builds, and hands the record back with its
// message; no model (an unknown ClassType) builds nothing and says so.
#pragma once

#include <memory>

#include "kernel/kernel.hxx"

template <class Model, class Record>
void RunModel(std::unique_ptr<Model> model, asm_model*& out, Record& rec) {
    out = nullptr;
    if (!model) {
        rec.Message = L"Without this type of program!;";
        return;
    }
    asm_model* result = nullptr;
    CopyModelParam(rec, model->m_ModelParam);
    model->RunBuild(result);
    CopyModelParam(model->m_ModelParam, rec);
    rec.Message = model->m_strMessage;
    out = result;
}
