// What the stroke-template units FU_VELK_TK, F_NUJA_TK70 and FLQ4710 share:
// the stretch that lengthens a template to the ordered stroke, the names of
// their templates (pure functions of the record's texts) and the checked
// shape steps they build with. Each step throws a kernel failure
// (check_outcome) when a modelling step is refused, so the build's
// transaction rolls back and its message says why.
#pragma once

#include <initializer_list>

#include "ModelParam.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

namespace stroke_steps {

// Lengthens body by b at the plane z = z0 with slabs of thickness c doubled
// eleven times (and on, where b needs more): the whole length b is inserted.
// A refused stretch is a kernel failure naming the plane.
void StretchTemplateAlongZ(BODY*& body, double z0, double b, double c);

BODY* Cylinder(const SPAposition& a, const SPAposition& b, double r);
// Frustum: radius ra at a, rb at b (rb = 0: a point).
BODY* Cone(const SPAposition& a, const SPAposition& b, double ra, double rb);
BODY* Box(const SPAposition& a, const SPAposition& b);
BODY* Copy(BODY* body);
void Unite(BODY* tool, BODY* blank);
void Subtract(BODY* tool, BODY* blank);
void Move(BODY* body, const SPAvector& v);
// Turns body by angle (radians) about the axis through the origin along axis.
void Turn(BODY* body, const SPAvector& axis, double angle);

// True when text is one of the codes.
bool IsOneOf(const CString& text, std::initializer_list<const wchar_t*> codes);
// text without its last n characters (empty when it is shorter).
CString WithoutLast(const CString& text, int n);
// The part of text before its first "ST" (empty when it holds none).
CString BeforeStroke(const CString& text);

}  // namespace stroke_steps

// The template of a FU_VELK_TK unit: its name and the stroke it is drawn at.
struct FuVelkTemplate {
    CString name;
    double stroke = 5;
};
// The stroke a FU_VELK_TK series is built at: the ordered ST rounded up by 5
// where it ends in 5 (the TK series above 50 only, the PT series always).
double FuVelkStroke(const CString& type, double orderedST);
// The template for the series, the Order and the rounded stroke.
FuVelkTemplate FuVelkTemplateOf(const CString& type, const CString& order, double ST);

// The template of a F_NUJA_TK70 unit for the series and the Order.
CString NujaTemplateOf(const CString& type, const CString& order);

// The template of a FLQ4710 part for the series and the Order; empty for a
// Type outside the family.
CString FlqTemplateOf(const CString& type, const CString& order);
