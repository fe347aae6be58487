// Flanged sprue bushings KEESA, KETSA, KEEX, KEES_E, KEES, KEEH: a flange or
// head with its bolt slots and cap screws, a straight or tapered shank, the
// nozzle seat, the sprue and the ordered alterations, all made by one build
// from the class's row of the family table (SBALR_ModelFlanged.cpp).
#pragma once

#include "SBALR_Model.h"

namespace sbalr {
struct FlangedMember;
}

// The build the flanged bushings share; each class hands it its row.
class CSBALR_ModelFlanged : public CSBALR_Model {
protected:
    void BuildMember(asm_model*& out, const sbalr::FlangedMember& member);
};

class CSBALR_ModelKEESA final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};

class CSBALR_ModelKETSA final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};

class CSBALR_ModelKEEX final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};

class CSBALR_ModelKEES_E final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};

class CSBALR_ModelKEES final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};

class CSBALR_ModelKEEH final : public CSBALR_ModelFlanged {
public:
    void Build(asm_model*& out) override;
};
