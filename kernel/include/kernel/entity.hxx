// Entities, entity lists, outcomes and colours of the modelling layer.
//
// Entities are handed out as raw pointers, as the builders expect. Each entity
// lives in the entity store that was current when it was made (see
// kernel_scope below): it stays valid memory until that store is released,
// even after an operation consumed it or a rollback killed it ("dead"
// entities answer false to is_alive() and every operation refuses them).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/geom.hxx"

class ENTITY;
class BODY;
class FACE;
class EDGE;
class VERTEX;

enum class entity_kind { body, face, edge, vertex };

// What every entity answers without exposing its geometry.
entity_kind entity_type(const ENTITY* e);
bool is_alive(const ENTITY* e);
bool is_BODY(const ENTITY* e);
bool is_FACE(const ENTITY* e);
bool is_EDGE(const ENTITY* e);
// The body a face or edge belongs to (the body itself for a body).
BODY* owner_body(const ENTITY* e);

// Display colour, channels 0..1.
struct rgb_color {
    double red = 0.5, green = 0.5, blue = 0.5;
    rgb_color() = default;
    rgb_color(double r, double g, double b) : red(r), green(g), blue(b) {}
    bool operator==(const rgb_color& o) const {
        return red == o.red && green == o.green && blue == o.blue;
    }
};

// The entity classes. Their data is the layer's bookkeeping: builders pass the
// pointers around and never touch the members. Geometry sits behind the layer
// (the OpenCASCADE types are only named here, never included).
class TopoDS_Shape;
class TopoDS_Face;
class TopoDS_Edge;
struct face_colour;
struct entity_store;
struct body_geometry;
struct face_geometry;
struct edge_geometry;
class PART;

class ENTITY {
public:
    virtual ~ENTITY();
    ENTITY(const ENTITY&) = delete;
    ENTITY& operator=(const ENTITY&) = delete;

    entity_kind kind;
    bool alive = true;
    bool has_colour = false;        // body or free edge colour (face colours live in the body)
    rgb_color colour;
    entity_store* store = nullptr;  // the store that owns this entity
    unsigned journal_txn = 0;       // innermost open transaction holding a snapshot

protected:
    explicit ENTITY(entity_kind k);
};

class BODY : public ENTITY {
public:
    BODY();
    ~BODY() override;

private:
    std::unique_ptr<body_geometry> geom_;

public:
    TopoDS_Shape& shape;                    // null for an empty body
    std::vector<face_colour>& face_colours;
    std::vector<ENTITY*> subs;              // FACE/EDGE entities handed out for this body
    PART* part = nullptr;
};

class FACE : public ENTITY {
public:
    FACE();
    ~FACE() override;

private:
    std::unique_ptr<face_geometry> geom_;

public:
    BODY* body = nullptr;  // a free face (api_face_plane) has its own sheet body
    TopoDS_Face& face;
};

class EDGE : public ENTITY {
public:
    EDGE();
    ~EDGE() override;

private:
    std::unique_ptr<edge_geometry> geom_;

public:
    BODY* body = nullptr;      // null for a free curve
    TopoDS_Edge& edge;
    double pending_round = 0;  // radius set by api_set_const_rounds, 0 = none
};


// Ordered list of entities without duplicates. Iteration (init/next, count,
// operator[]) skips entities that have died since they were added.
class ENTITY_LIST {
public:
    // Adds e unless it is null or already present; returns its index.
    int add(ENTITY* e);
    void add(const ENTITY_LIST& other);
    void remove(ENTITY* e);
    void clear();
    int lookup(const ENTITY* e) const;  // index among live entries, -1 when absent
    int count() const;                  // live entries
    int iteration_count() const { return count(); }
    ENTITY* operator[](int i) const;    // i-th live entry, null when out of range
    void init() const { cursor_ = 0; }
    ENTITY* next() const;               // next live entry, null at the end
    ENTITY* first() const { init(); return next(); }

private:
    std::vector<ENTITY*> items_;
    mutable size_t cursor_ = 0;
};

// Result of a kernel call. Error number 0 is success.
class outcome {
public:
    outcome() = default;
    outcome(int err, std::string text = {}) : err_(err), text_(std::move(text)) {}
    bool ok() const { return err_ == 0; }
    int error_number() const { return err_; }
    // The readable text of a failure ("" on success).
    const std::string& text() const { return text_; }

private:
    int err_ = 0;
    std::string text_;
};

// Error numbers of the layer. find_err_mess gives the generic text of a number;
// a failed outcome carries a text that may say more.
enum kernel_error_number : int {
    KERR_NONE = 0,
    KERR_NULL_ENTITY = 1,      // "null or dead entity"
    KERR_BAD_ARGUMENT = 2,     // "invalid argument"
    KERR_WRONG_TYPE = 3,       // "entity of the wrong type"
    KERR_BOOLEAN = 4,          // "Boolean operation failed"
    KERR_BLEND = 5,            // "round or chamfer failed"
    KERR_SWEEP = 6,            // "sweep failed"
    KERR_GEOMETRY = 7,         // "geometry could not be made"
    KERR_FILE = 8,             // "file could not be read or written"
    KERR_NO_TRANSACTION = 9,   // "no open transaction"
    KERR_INTERNAL = 10,        // "kernel failure"
    KERR_TAPER = 11,           // "taper failed"
};
const char* find_err_mess(int err);

// Thrown by check_outcome; caught by API_BEGIN/API_END blocks.
class kernel_exception : public std::exception {
public:
    explicit kernel_exception(outcome o) : o_(std::move(o)) {}
    const char* what() const noexcept override { return o_.text().c_str(); }
    const outcome& result() const { return o_; }

private:
    outcome o_;
};
// Throws kernel_exception when o failed.
void check_outcome(const outcome& o);

// Transactions. api_bb_begin opens a (nested) transaction; api_bb_end closes
// the innermost one and, when result failed, rolls back everything since its
// begin: bodies made since are dead, bodies changed get their old shape back
// (faces and edges handed out keep pointing at their old geometry), entities
// consumed come alive again.
void api_bb_begin(bool linear = true);
void api_bb_end(outcome& result, bool linear = true, bool delete_stacked = false);
int api_bb_depth();  // open transactions, for checks that the state is clean

// The usual block form:
//   API_BEGIN
//       check_outcome(api_...);
//   API_END
//   -> `result` holds the first failure, and everything inside was rolled back.
#define API_BEGIN                 \
    outcome result;               \
    api_bb_begin();               \
    try {
#define API_END                                           \
    }                                                     \
    catch (const kernel_exception& kernel_exc__) {        \
        result = kernel_exc__.result();                   \
    }                                                     \
    catch (const std::exception& std_exc__) {             \
        result = outcome(KERR_INTERNAL, std_exc__.what()); \
    }                                                     \
    api_bb_end(result);

// Entity stores. Every entity is made in the current store. A kernel_scope
// opens a fresh store for its lifetime (the plug-in entry point opens one per
// call); when the scope ends, its store is freed unless an assembly model made
// during the scope holds it, in which case it lives until that model is
// released. Without any scope, entities go to a process-wide store that lives
// until api_reset_default_store().
class kernel_scope {
public:
    kernel_scope();
    ~kernel_scope();
    kernel_scope(const kernel_scope&) = delete;
    kernel_scope& operator=(const kernel_scope&) = delete;
};
void api_reset_default_store();
// Number of entities in all stores still alive, for leak checks.
size_t api_live_entity_memory();
