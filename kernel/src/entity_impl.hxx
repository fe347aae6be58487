// Inside the layer: what an entity holds. Only kernel sources include this.
#pragma once

#include <memory>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "kernel/api.hxx"
#include "kernel/assembly.hxx"
#include "kernel/entity.hxx"

class PART;

class ENTITY {
public:
    explicit ENTITY(entity_kind k);
    virtual ~ENTITY();
    entity_kind kind;
    bool alive = true;
    bool has_colour = false;
    rgb_color colour;
};

// A face painted with its own colour, tracked through every change of the body.
struct face_colour {
    TopoDS_Face face;
    rgb_color colour;
};

class BODY : public ENTITY {
public:
    BODY() : ENTITY(entity_kind::body) {}
    TopoDS_Shape shape;                 // null for an empty body
    std::vector<face_colour> face_colours;
    std::vector<ENTITY*> subs;          // FACE/EDGE entities handed out for this body
    std::vector<std::pair<EDGE*, double>> pending_rounds;
    PART* part = nullptr;
};

class FACE : public ENTITY {
public:
    FACE() : ENTITY(entity_kind::face) {}
    BODY* body = nullptr;  // a free face (api_face_plane) has its own sheet body
    TopoDS_Face face;
};

class EDGE : public ENTITY {
public:
    EDGE() : ENTITY(entity_kind::edge) {}
    BODY* body = nullptr;  // null for a free curve
    TopoDS_Edge edge;
};

class PART {
public:
    std::vector<ENTITY*> entities;
};

// Every entity is allocated through this, into the current store.
template <class T>
T* kernel_new();

// The store: owns entities and parts made while it was current.
struct entity_store {
    std::vector<std::unique_ptr<ENTITY>> entities;
    std::vector<std::unique_ptr<PART>> parts;
    ~entity_store();
};
std::shared_ptr<entity_store> current_store();

// Journal hooks, called by every operation before it changes a body or an
// entity's life, so that a rollback can restore them.
void journal_touch(BODY* body);          // before changing body->shape / colours / subs
void journal_created(ENTITY* e);         // after making an entity
void journal_kill(ENTITY* e);            // marks dead, undone by rollback

// Replaces a body's shape after an operation with history, remapping its
// handed-out faces and edges and face colours (kept, modified, or dead), then
// merging same-domain faces and edges.
class BRepTools_History;
void body_replace_shape(BODY* body, const TopoDS_Shape& result,
                        const BRepTools_History* history, bool unify = true);
