// The steps of the stretched template assembly GVELTTK after its names are
// composed (MOC_GVELTTKNames.h): the stretch of the main template by line,
// the second templates, the side parts of the NI line and the rod-end tapped
// holes. Each step throws a kernel failure (check_outcome) when a modelling
// step is refused, so the build's transaction rolls back and says why.
#pragma once

#include "MOC_GVELTTKNames.h"
#include "ModelParam.h"
#include "kernel/kernel.hxx"

namespace gvel_steps {

// The template file of stem, every solid of it united into one body; a
// kernel failure when it is missing or holds no solid.
BODY* LoadTemplateBody(const CString& stem);

// Lengthens the main template to the ordered stroke, the way its line is
// drawn (nothing when ST is not above the template's stroke), then brings
// the series that have an ordered length C to it.
void StretchMain(BODY*& body, ModelParam& p, const GvelNames& names);
// The second template united with the main body, twice for the J forms.
void AddSecondTemplates(BODY*& body, const ModelParam& p, const GvelNames& names);
// The port seat, plug and fitting of the NI line at both ends of the stroke,
// placed by the port option of the Order.
void CutNiSideParts(BODY* body, const ModelParam& p);
// The rod-end tapped holes ("-IN" on the series with an ordered length, and
// the F-NU series); M1 and H1 are written back for "-CRD".
void CutRodEndTaps(BODY* body, ModelParam& p, const GvelNames& names);
// The final turn of G-TARVU, G-TARVUQV and the TARV-S series, their core
// moved by null3 ("FB" one way, any other text the other).
void TurnAndShiftTarvCore(BODY*& body, const ModelParam& p, const GvelNames& names);

}  // namespace gvel_steps
