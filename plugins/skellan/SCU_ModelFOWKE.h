// Large slide block: the rail plate with an inclined end, an angled pin bore
// and the bores and underside grooves its alterations order.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelFOWKE : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Why the block cannot be made from the record (a message piece without its ';'), or empty.
    CString Fault() const;
    // The last character of the Type text ('\0' for an empty Type).
    wchar_t TypeEnding() const;
    void CutInclinedEnd(BODY* block);
    void CutPinBore(BODY* block);
    // The bores and tapped holes ordered by ZC, BP, VC and SC.
    void CutOrderedBores(BODY* block);
    // The zig-zag grooves along both edges of the underside (AM).
    void CutUndersideGrooves(BODY* block);
};
