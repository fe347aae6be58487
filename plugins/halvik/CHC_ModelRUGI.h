// Series RUGIO, RUGIE and RUGIM: straight heaters whose lead end file carries
// a piece of sheath, cut off at the lead end and rebuilt to D x L.
#pragma once

#include "HC_TemplateHeater.h"

class CHC_ModelRUGIO : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    void Shape(BODY*& body) override { RebuildSheath(body); }
};

class CHC_ModelRUGIE : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    void Shape(BODY*& body) override { RebuildSheath(body); }
};

class CHC_ModelRUGIM : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    void Shape(BODY*& body) override { RebuildSheath(body); }
};
