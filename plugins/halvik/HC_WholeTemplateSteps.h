// Items taken whole from a template along z and laid along x (+z toward -x),
// completed by their series and marked with the part number along the body.
#pragma once

#include "HC_Model.h"

class HC_WholeTemplateItem : public HC_Model {
public:
    void Build(asm_model*& out) override;
    // The template for the ordered size; empty when there is none.
    virtual CString Stem() const = 0;

protected:
    // Why the ordered size has no template (a message piece).
    virtual CString NoStemReason() const = 0;
    // Why the ordered dimensions make no item; empty when they do.
    virtual CString Refusal() const { return CString(); }
    // Series geometry on the laid item.
    virtual void Complete(BODY*& /*body*/) {}
    // Where the part number runs: along x on the -y side of the diameter d,
    // centred on x0, at most width long and height high.
    struct Marking {
        double d, x0, width, height;
    };
    // False for items that carry no part number.
    virtual bool MarkingOf(Marking& /*m*/) const { return false; }
};
