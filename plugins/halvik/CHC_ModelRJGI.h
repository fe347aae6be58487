// Series RJGIO, RJGIE, RJGIG and RJGIM: the lead end is turned over before
// the sheath is added toward -z, and laid along x the other way round.
#pragma once

#include "HC_TemplateHeater.h"

class HC_TurnedLeadHeater : public HC_TemplateHeater {
protected:
    void Shape(BODY*& body) override;
};

class CHC_ModelRJGIO : public HC_TurnedLeadHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RJGIO", {8, 10, 12}, true); }
};

class CHC_ModelRJGIE : public HC_TurnedLeadHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RJGIE", {8, 10, 12}, false); }
};

class CHC_ModelRJGIG : public HC_TurnedLeadHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RJGIG", {8, 10, 12}, true); }
};

class CHC_ModelRJGIM : public HC_TurnedLeadHeater {
public:
    CString Stem() const override { return BandStem(L"Cv_RJGIM", {8, 10, 12}, true); }
};
