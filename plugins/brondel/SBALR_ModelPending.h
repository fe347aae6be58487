// Stands in for a listed model class whose build is not part of this
// version: no body, and a message naming the class.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelPending : public CSBALR_Model {
public:
    explicit CSBALR_ModelPending(const char* className) : m_className(className) {}
    void Build(asm_model*& out) override;

private:
    const char* m_className;
};
