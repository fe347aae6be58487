// Series RNGIO, RNGIE, RNGIM and RGIU: straight heaters whose sheath of D x L
// is added to the whole lead end. RNGIO, RNGIE and RNGIM differ only in their
// lead end files, one row each of the family's table (HC_ModelRNGI.cpp).
#pragma once

#include "HC_TemplateHeaterSteps.h"

// The sheath from z = 0 to L united with the whole lead end, then laid along x.
class HC_AddedSheathHeater : public HC_TemplateHeater {
protected:
    void Shape(BODY*& body) override;
};

class CHC_ModelRNGIO : public HC_BandedLeadEnd<HC_AddedSheathHeater> {
public:
    CHC_ModelRNGIO();
};

class CHC_ModelRNGIE : public HC_BandedLeadEnd<HC_AddedSheathHeater> {
public:
    CHC_ModelRNGIE();
};

class CHC_ModelRNGIM : public HC_BandedLeadEnd<HC_AddedSheathHeater> {
public:
    CHC_ModelRNGIM();
};

// One lead end per diameter band, whatever the lead kind.
class CHC_ModelRGIU : public HC_AddedSheathHeater {
public:
    CString Stem() const override;
};
