// Conversions between entity kinds. BODY*, FACE* and EDGE* convert to ENTITY*
// implicitly; AsEntity stays for code that spells the conversion out.
#pragma once

#include "kernel/entity.hxx"

inline ENTITY* AsEntity(BODY* b) { return static_cast<ENTITY*>(b); }
inline ENTITY* AsEntity(FACE* f) { return static_cast<ENTITY*>(f); }
inline ENTITY* AsEntity(EDGE* e) { return static_cast<ENTITY*>(e); }
inline ENTITY* AsEntity(ENTITY* e) { return e; }

// The entity as a body, face or edge; null when it is another kind.
inline BODY* AsBody(ENTITY* e) { return is_BODY(e) ? static_cast<BODY*>(e) : nullptr; }
inline FACE* AsFace(ENTITY* e) { return is_FACE(e) ? static_cast<FACE*>(e) : nullptr; }
inline EDGE* AsEdge(ENTITY* e) { return is_EDGE(e) ? static_cast<EDGE*>(e) : nullptr; }
