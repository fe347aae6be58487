// Inside the layer: transforming shapes.
#pragma once

#include <BRepTools_History.hxx>
#include <gp_Trsf.hxx>

#include "entity_impl.hxx"

struct transformed_shape {
    TopoDS_Shape shape;
    bool is_rigid = false;
    gp_Trsf rigid;                      // when is_rigid
    Handle(BRepTools_History) history;  // otherwise
};
// Throws a failed outcome for a non-finite or singular transform.
transformed_shape transform_shape(const TopoDS_Shape& s, const SPAtransf& t);
// Transforms a body in place, its handles and face colours following.
void transform_body(BODY* b, const SPAtransf& t);
