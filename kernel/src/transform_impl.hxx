// Inside the layer: transforming shapes.
#pragma once

#include <BRepTools_History.hxx>
#include <TopLoc_Location.hxx>

#include "entity_impl.hxx"

struct transformed_shape {
    TopoDS_Shape shape;
    bool is_rigid = false;
    TopLoc_Location rigid;  // when is_rigid (one location object: equal locations share it)
    Handle(BRepTools_History) history;  // otherwise
};
// Throws a failed outcome for a non-finite or singular transform.
transformed_shape transform_shape(const TopoDS_Shape& s, const SPAtransf& t);
// Transforms a body in place, its handles and face colours following.
void transform_body(BODY* b, const SPAtransf& t);
