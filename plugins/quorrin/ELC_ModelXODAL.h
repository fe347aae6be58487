// The template part chosen by the Type text, which marks its template in a
// transaction of its own.
#pragma once

#include "ELC_Model.h"

class ELC_ModelXODAL final : public ELC_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Cuts the part number where the Type puts it, into the body the Type
    // names; a body the template lacks is skipped. A failure leaves the
    // template as imported and turned, and is named in the message.
    void MarkTemplateByType(ENTITY_LIST& list);
};
