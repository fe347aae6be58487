// Stands in for a listed model class whose build is not part of this
// version: no body, and a message naming the class.
#pragma once

#include "ELC_Model.h"

class ELC_ModelPending : public ELC_Model {
public:
    explicit ELC_ModelPending(const char* className) : m_className(className) {}
    void Build(asm_model*& out) override;

private:
    const char* m_className;
};
