/*
 * Flips any existing body end over end, adds a Ø D sheath from the origin down to z = -L, then
 * quarter-turns everything about y.
 */
#include "CHC_ModelRJGI.h"

#include "EntityRef.h"
#include "HC_Shapes.h"

using namespace hc_shapes;

void HC_TurnedLeadHeater::Shape(BODY*& body) {
    const SPAposition origin(0, 0, 0);
    if (body) api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(1, 0, 0), kPi);
    AddSheathSegment(body, origin, SPAposition(0, 0, -m_ModelParam.L), m_ModelParam.D);
    api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(0, 1, 0), kPi / 2);
}
