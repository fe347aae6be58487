// Stands in for a listed model class whose build is not part of this
// version: no body, and a message naming the class.
#pragma once

#include "CSCU_Model.h"

class CSCU_ModelPending : public CSCU_Model {
public:
    explicit CSCU_ModelPending(const char* className) : m_className(className) {}
    void Build(asm_model*& out) override;

private:
    const char* m_className;
};
