// Small shape steps of the round-part builders. None of them checks its
// result: a build goes on with whatever bodies exist when a primitive or a
// Boolean is refused.
#pragma once

#include "EntityRef.h"
#include "kernel/kernel.hxx"

namespace scu_round {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// Axis-aligned box between two opposite corners; null when refused.
inline BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    api_solid_block(a, b, body);
    return body;
}

// blank := blank united with tool (tool used up).
inline void Unite(BODY* tool, BODY* blank) {
    if (tool && blank) api_unite(tool, blank);
}

// blank := blank minus tool (tool used up).
inline void Subtract(BODY* tool, BODY* blank) {
    if (tool && blank) api_subtract(tool, blank);
}

template <class Entity>
inline void Move(Entity* ent, const SPAvector& v) {
    if (ent) api_transform_entity(AsEntity(ent), translate_transf(v));
}

// A finished body goes to the output; a missing one is left out.
inline void AddSolid(ENTITY_LIST& bodies, BODY* body) {
    if (body) bodies.add(AsEntity(body));
}

}  // namespace scu_round
