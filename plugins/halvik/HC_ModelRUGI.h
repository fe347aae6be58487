// Series RUGIO, RUGIE and RUGIM: straight heaters whose lead end file carries
// a piece of sheath, cut off at the lead end and rebuilt to D x L. The series
// differ only in their lead end files, one row each of the family's table
// (HC_ModelRUGI.cpp).
#pragma once

#include "HC_TemplateHeaterSteps.h"

struct RebuiltSheathFiles;

class HC_RebuiltSheathHeater : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    explicit HC_RebuiltSheathHeater(const RebuiltSheathFiles& files) : m_files(files) {}
    void Shape(BODY*& body) override { RebuildSheath(body); }

private:
    const RebuiltSheathFiles& m_files;
};

class CHC_ModelRUGIO : public HC_RebuiltSheathHeater {
public:
    CHC_ModelRUGIO();
};

class CHC_ModelRUGIE : public HC_RebuiltSheathHeater {
public:
    CHC_ModelRUGIE();
};

class CHC_ModelRUGIM : public HC_RebuiltSheathHeater {
public:
    CHC_ModelRUGIM();
};
