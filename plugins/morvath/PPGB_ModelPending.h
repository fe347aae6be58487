// Stands in for a listed model class whose build is not part of this
// version: no body, and a message naming the class.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelPending : public CPPGB_Model {
public:
    explicit CPPGB_ModelPending(const char* className) : m_className(className) {}
    void Build(asm_model*& out) override;

private:
    const char* m_className;
};
