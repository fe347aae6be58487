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

    // prefix + n, or empty when n < 1 (no band, no lead kind).
    static CString Numbered(const CString& prefix, int n);
    // The band of D: the first limit D does not exceed, counted from 0. Above
    // every limit: one band more when openTop, else -1.
    static int Band(double D, const double* limits, int count, bool openTop);
    static int Band(double D, std::initializer_list<double> limits, bool openTop) {
        return Band(D, limits.begin(), static_cast<int>(limits.size()), openTop);
    }
    // prefix + (band + 1 + bands x lead kind), the usual numbering of the files.
    CString BandStem(const CString& prefix, const double* limits, int count, bool openTop) const;
    CString BandStem(const CString& prefix, std::initializer_list<double> limits, bool openTop) const {
        return BandStem(prefix, limits.begin(), static_cast<int>(limits.size()), openTop);
    }

    // Lays the lead end along x: a quarter turn about y, +z toward -x.
    void TurnToOutput(BODY* body);
    // Cuts the template away above z = 0 and builds the sheath there.
    void RebuildSheath(BODY*& body);
};

// The lead end files of a series numbered the usual way: prefix + (band + 1 +
// bands x lead kind) over the bands of D up to 8, 10 and 12 and, when
// openTop, above 12.
struct LeadEndFiles {
    const wchar_t* prefix;
    bool openTop;
};

// A series of a family whose members differ only in their lead end files:
// Shaped gives the family's sheath, the row the files.
template <class Shaped>
class HC_BandedLeadEnd : public Shaped {
public:
    CString Stem() const override { return this->BandStem(m_files.prefix, {8, 10, 12}, m_files.openTop); }

protected:
    explicit HC_BandedLeadEnd(const LeadEndFiles& files) : m_files(files) {}

private:
    const LeadEndFiles& m_files;
};
