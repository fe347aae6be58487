// Small shape steps of the ejector and leader component builders. None of
// them checks its result: a build goes on with whatever bodies exist when a
// primitive or a Boolean is refused (a refused Boolean leaves both bodies as
// they were).
#pragma once

#include "EntityRef.h"
#include "kernel/kernel.hxx"

namespace elc_shapes {

constexpr double kPi = 3.14159265358979323846;

// blank := blank united with tool (tool used up). A null blank takes the tool.
inline void Unite(BODY* tool, BODY*& blank) {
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

inline BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    api_solid_block(a, b, body);
    return body;
}

template <class Entity>
inline void Move(Entity* ent, const SPAvector& v) {
    if (ent) api_transform_entity(AsEntity(ent), translate_transf(v));
}

}  // namespace elc_shapes
