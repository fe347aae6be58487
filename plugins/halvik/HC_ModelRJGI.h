// Series RJGIO, RJGIE, RJGIG and RJGIM: the lead end is turned over before
// the sheath is added toward -z, and laid along x the other way round. The
// series differ only in their lead end files, one row each of the family's
// table (HC_ModelRJGI.cpp).
#pragma once

#include "HC_TemplateHeaterSteps.h"

class HC_TurnedLeadHeater : public HC_TemplateHeater {
protected:
    void Shape(BODY*& body) override;
};

class CHC_ModelRJGIO : public HC_BandedLeadEnd<HC_TurnedLeadHeater> {
public:
    CHC_ModelRJGIO();
};

class CHC_ModelRJGIE : public HC_BandedLeadEnd<HC_TurnedLeadHeater> {
public:
    CHC_ModelRJGIE();
};

class CHC_ModelRJGIG : public HC_BandedLeadEnd<HC_TurnedLeadHeater> {
public:
    CHC_ModelRJGIG();
};

class CHC_ModelRJGIM : public HC_BandedLeadEnd<HC_TurnedLeadHeater> {
public:
    CHC_ModelRJGIM();
};
