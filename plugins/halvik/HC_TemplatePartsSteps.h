// Steps of the items of several parts (GKW, RIR, KKRI): each part of the
// template is handed out as a body of its own, in the template's order.
#pragma once

#include "API_Support.h"

namespace hc_steps {

// The solid bodies of the template, in file order; false when there are none.
bool ImportParts(CAPI_Support& m, const CString& stem, ENTITY_LIST& parts);
// The n-th part (from 1), or null.
BODY* Part(CAPI_Support& m, ENTITY_LIST& parts, int n);
// Turns the body about axis through the origin; nothing without a body.
void Turn(CAPI_Support& m, BODY* body, const SPAvector& axis, double angle);
// The message for a template that is not there.
CString NotInstalled(const CString& stem);

}  // namespace hc_steps
