// Heaters whose lead end comes from a template: the lead end file is chosen
// by series, sheath diameter and lead kind, the sheath is built to the ordered
// diameter D and length L, and the part number runs along the middle of the
// sheath. The finished heater lies with its sheath along -x from the origin to
// x = -L and its lead end on the +x side.
#pragma once

#include <initializer_list>

#include "HC_Model.h"

class HC_TemplateHeater : public HC_Model {
public:
    void Build(asm_model*& out) override;
    // The lead end file for the ordered size; empty when the series has none.
    virtual CString Stem() const = 0;

protected:
    // Lead kind ordered: 0 plain leads, 1 "M4", 2 "G4"; -1 when both are
    // ordered, which names no lead end.
    int LeadVariant() const;
    // The sheath (and collars) on the imported lead end, which lies along z
    // with the sheath side toward +z; ends in the output frame.
    virtual void Shape(BODY*& body) = 0;
    // Why the ordered dimensions make no heater of this series; empty when
    // they do.
    virtual CString Refusal() const;

    bool TypeIs(const wchar_t* type) const { return m_ModelParam.Type == CString(type); }
    bool TypeIsOneOf(std::initializer_list<const wchar_t*> types) const;

    // prefix + n, or empty when n < 1 (no band, no lead kind).
    static CString Numbered(const CString& prefix, int n);
    // The band of D: the first limit D does not exceed, counted from 0. Above
    // every limit: one band more when openTop, else -1.
    static int Band(double D, std::initializer_list<double> limits, bool openTop);
    // prefix + (band + 1 + bands x lead kind), the usual numbering of the files.
    CString BandStem(const CString& prefix, std::initializer_list<double> limits, bool openTop) const;

    // Lays the lead end along x: a quarter turn about y, +z toward -x.
    void TurnToOutput(BODY* body);
    // Cuts the template away above z = 0 and builds the sheath there.
    void RebuildSheath(BODY*& body);
};
