// Inside the layer: what an entity holds. Only kernel sources include this.
//
// Shapes are immutable handles, so an operation never edits a body's shape: it
// computes a new one and swaps it in (body_replace_shape). The journal keeps
// the old handle per touched body, which makes rollback cheap.
#pragma once

#include <memory>
#include <vector>

#include <Standard_Handle.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "kernel/api.hxx"
#include "kernel/assembly.hxx"
#include "kernel/entity.hxx"

class PART;
struct entity_store;

// A face painted with its own colour, tracked through every change of the body.
struct face_colour {
    TopoDS_Face face;
    rgb_color colour;
};

struct prism_profile;
struct body_geometry {
    TopoDS_Shape shape;  // first: geometry_of finds the record from it
    std::vector<face_colour> face_colours;
    // Set while the body is a straight prism of coplanar planar faces (as
    // extruded, then only moved rigidly): lets a subtraction cut pockets directly.
    std::shared_ptr<const prism_profile> profile;
    // The shape as the full solid check last passed it (null: never): asking
    // again about the same shape answers at once.
    TopoDS_Shape checked;
};
// The geometry record behind a body.
inline body_geometry& geometry_of(BODY* b) { return *reinterpret_cast<body_geometry*>(&b->shape); }
struct face_geometry {
    TopoDS_Face face;
};
struct edge_geometry {
    TopoDS_Edge edge;
};

class PART {
public:
    std::vector<ENTITY*> entities;
};

// The store: owns entities and parts made while it was current.
struct entity_store {
    std::vector<std::unique_ptr<ENTITY>> entities;
    std::vector<std::unique_ptr<PART>> parts;
    entity_store();
    ~entity_store();
    entity_store(const entity_store&) = delete;
    entity_store& operator=(const entity_store&) = delete;
};
std::shared_ptr<entity_store> current_store();

// Journal hooks, called by every operation before it changes a body or an
// entity's life, so that a rollback can restore them. Outside any transaction
// they do nothing (journal_kill still marks dead).
void journal_touch(ENTITY* e);    // before changing a body (shape, colours, subs) or a free edge
void journal_created(ENTITY* e);  // after making an entity (kernel_new does it already)
void journal_kill(ENTITY* e);     // marks dead (a body's faces and edges too), undone by rollback

// Every entity is allocated through this, into the current store, and
// journaled as created.
ENTITY* store_adopt(std::unique_ptr<ENTITY> e);
template <class T>
T* kernel_new() {
    return static_cast<T*>(store_adopt(std::unique_ptr<ENTITY>(new T())));
}

// Handle of the face/edge of a body (made on first request, the same pointer
// afterwards). The shape must belong to body->shape.
FACE* face_handle(BODY* body, const TopoDS_Face& f);
EDGE* edge_handle(BODY* body, const TopoDS_Edge& e);

// Replaces a body's shape after an operation, remapping its handed-out faces
// and edges and its face colours (still present -> kept, modified -> the piece
// it became, else dead). donors are other bodies whose shapes went into the
// result (Boolean tools): their handles and face colours move to body.
// history may be null (then only "still present" survives). When unify is
// set, same-domain faces and edges are merged and the history composed.
class BRepTools_History;
void body_replace_shape(BODY* body, const TopoDS_Shape& result,
                        const opencascade::handle<BRepTools_History>& history,
                        bool unify = true, const std::vector<BODY*>& donors = {});

// Body made around a shape in the current store.
BODY* make_body(const TopoDS_Shape& shape);

// Handles of many faces or edges of a body at once (same order as shapes).
void handles_for(BODY* body, const std::vector<TopoDS_Shape>& shapes, std::vector<ENTITY*>& out);
