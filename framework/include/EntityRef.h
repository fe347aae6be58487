// Bodies, faces and edges passed where the layer takes any entity. The layer's
// public header names the entity classes without their relation, so the
// conversion to ENTITY* is spelled out here, in one place. Every entity class
// derives from ENTITY alone, so the address is the same.
#pragma once

#include "kernel/entity.hxx"

inline ENTITY* AsEntity(BODY* b) { return reinterpret_cast<ENTITY*>(b); }
inline ENTITY* AsEntity(FACE* f) { return reinterpret_cast<ENTITY*>(f); }
inline ENTITY* AsEntity(EDGE* e) { return reinterpret_cast<ENTITY*>(e); }
inline ENTITY* AsEntity(ENTITY* e) { return e; }

// The entity as a body, face or edge; null when it is another kind.
inline BODY* AsBody(ENTITY* e) { return is_BODY(e) ? reinterpret_cast<BODY*>(e) : nullptr; }
inline FACE* AsFace(ENTITY* e) { return is_FACE(e) ? reinterpret_cast<FACE*>(e) : nullptr; }
inline EDGE* AsEdge(ENTITY* e) { return is_EDGE(e) ? reinterpret_cast<EDGE*>(e) : nullptr; }
