// Series RNGIO, RNGIE, RNGIM and RGIU: straight heaters whose sheath of D x L
// is added to the whole lead end.
#pragma once

#include "HC_TemplateHeater.h"

// The sheath from z = 0 to L united with the whole lead end, then laid along x.
class HC_AddedSheathHeater : public HC_TemplateHeater {
protected:
    void Shape(BODY*& body) override;
};

class CHC_ModelRNGIO : public HC_AddedSheathHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RNGIO", {8, 10, 12}, true); }
};

class CHC_ModelRNGIE : public HC_AddedSheathHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RNGIE", {8, 10, 12}, false); }
};

class CHC_ModelRNGIM : public HC_AddedSheathHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RNGIM", {8, 10, 12}, true); }
};

// One lead end per diameter band, whatever the lead kind.
class CHC_ModelRGIU : public HC_AddedSheathHeater {
public:
    CString Stem() const override;
};
