// Small shape steps of the heating-item builders. None of them checks its
// result: a build goes on with whatever bodies exist when a primitive or a
// Boolean is refused (a refused Boolean leaves both bodies as they were).
#pragma once

#include "EntityRef.h"
#include "HC_Model.h"
#include "kernel/kernel.hxx"

namespace hc_shapes {

constexpr double kPi = 3.14159265358979323846;

// blank := blank united with tool (tool used up).
inline void Unite(BODY* tool, BODY* blank) {
    if (tool && blank) api_unite(tool, blank);
}

// blank := blank minus tool (tool used up).
inline void Subtract(BODY* tool, BODY* blank) {
    if (tool && blank) api_subtract(tool, blank);
}

inline BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    api_solid_block(a, b, body);
    return body;
}

template <class Entity>
inline void Move(Entity* ent, const SPAvector& v) {
    if (ent) api_transform_entity(AsEntity(ent), translate_transf(v));
}

// Cylinder of diameter d from p1 to p2, united into body (or becoming it when
// body is still null). A section without length adds nothing: a stepped part
// whose step has no length simply has no such step.
inline void AddCylinder(HC_Model& m, BODY*& body, const SPAposition& p1, const SPAposition& p2,
                        double d) {
    if ((p2 - p1).len() <= SPAresabs) return;
    BODY* c = nullptr;
    m.api_kvz_solid_cylinder(c, p1, p2, d / 2);
    if (!c) return;
    if (body)
        Unite(c, body);
    else
        body = c;
}

}  // namespace hc_shapes
