// Repair of a body that fails the solid check.
#pragma once

#include "kernel/entity.hxx"

// One attempt at making a body a valid closed solid in place: the shape
// fixer mends its faces, wires, edges and tolerances, turns closed shells
// that lie outside any solid into solids and orients every solid outwards.
// The BODY* stays the same; face handles and colours follow the pieces they
// became. Succeeding says only that the attempt ran: whether the body is now
// a valid solid is for api_check_solid to say. An empty body is refused.
outcome api_fix_solid(BODY* body);
