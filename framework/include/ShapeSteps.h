// Small shape steps the builders of every plug-in share. None of them checks
// its result: a build goes on with whatever bodies exist when a primitive or
// a Boolean is refused (a refused Boolean leaves both bodies as they were).
#pragma once

#include "EntityRef.h"
#include "kernel/kernel.hxx"

namespace shape_steps {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

// Axis-aligned box between two opposite corners; null when refused.
inline BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    api_solid_block(a, b, body);
    return body;
}

// Sphere about centre; null when refused.
inline BODY* Sphere(const SPAposition& centre, double radius) {
    BODY* body = nullptr;
    api_solid_sphere(centre, radius, body);
    return body;
}

// blank := blank united with tool (tool used up).
inline void Unite(BODY* tool, BODY* blank) {
    if (tool && blank) api_unite(tool, blank);
}

// The same, where a blank not made yet takes the tool.
inline void UniteInto(BODY* tool, BODY*& blank) {
    if (!tool) return;
    if (!blank)
        blank = tool;
    else
        api_unite(tool, blank);
}

// blank := blank minus tool (tool used up).
inline void Subtract(BODY* tool, BODY* blank) {
    if (tool && blank) api_subtract(tool, blank);
}

// Moves the entity by v.
template <class Entity>
inline void Move(Entity* ent, const SPAvector& v) {
    if (ent) api_transform_entity(AsEntity(ent), translate_transf(v));
}

// A finished body goes to the output; a missing one is left out.
inline void AddSolid(ENTITY_LIST& bodies, BODY* body) {
    if (body) bodies.add(AsEntity(body));
}

}  // namespace shape_steps
