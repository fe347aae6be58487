// Template part named after the ordered part number, marked as its series asks.
#pragma once

#include "SCU_MarkingTable.h"
#include "SCU_Model.h"

class CSCU_ModelFRASK : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Cuts the Order into the plan's body; a file with fewer bodies is left unmarked.
    void Mark(ENTITY_LIST& bodies, const MarkingPlan& plan);
};
