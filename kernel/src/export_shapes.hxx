// Inside the export: bodies as placed shapes with their colours, and the
// conversions the writers share.
#pragma once

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include "entity_impl.hxx"
#include "kernel/export.hxx"

// A body ready for a writer: its shape (a copy when it had to be placed or
// meshed, so export never changes the model) and its colours.
struct placed_body {
    TopoDS_Shape shape;
    bool has_colour = false;
    rgb_color colour;
    std::vector<std::pair<TopoDS_Shape, rgb_color>> face_colours;
};

// The linear map of t, whatever its matrix convention, as OpenCASCADE's.
gp_GTrsf to_gtrsf(const SPAtransf& t);
// True when t is a rigid motion (rotation and translation only).
bool to_rigid_trsf(const SPAtransf& t, gp_Trsf& out);

// place: null for the body where it is. copy: always work on a copy.
placed_body place_body(const BODY* body, const SPAtransf* place, bool copy);
// Tessellates the shape (its own copy) for mesh writers.
void mesh_shape(const TopoDS_Shape& shape, double deflection);

// The name a model goes by in a file: its own, else the stem its sub-models'
// names share before "_<number>" (the part number of "KV-100_1", "KV-100_2"),
// else empty.
std::wstring model_stem(const asm_model* m);

TCollection_ExtendedString to_ext_string(const std::wstring& s);
std::wstring from_ext_string(const TCollection_ExtendedString& s);

// Writes through a temporary file beside the target and renames it, so a
// failed export never leaves a damaged file in place of a good one. write
// gets the temporary path and returns success. A failure removes the
// temporary file and says why with the system's reason ("cannot write
// x.step: No space left on device").
template <class W>
outcome write_replacing(const std::string& path, W&& write);
// error: the system's error number seen when the write failed (0: none).
outcome finish_replacing(const std::string& tmp, const std::string& path, bool written, int error);

template <class W>
outcome write_replacing(const std::string& path, W&& write) {
    const std::string tmp = path + ".part";
    bool ok = false;
    errno = 0;
    try {
        ok = write(tmp);
    } catch (...) {
        ok = false;
    }
    return finish_replacing(tmp, path, ok, ok ? 0 : errno);
}

// An XCAF document of a model: one named part per model holding bodies (its
// bodies, coloured), one assembly per model with references. Closed on
// destruction.
class export_document {
public:
    // mesh_deflection > 0: shapes are copied and meshed for mesh writers.
    export_document(const asm_model* model, double mesh_deflection);
    ~export_document();
    export_document(const export_document&) = delete;
    export_document& operator=(const export_document&) = delete;

    const Handle(TDocStd_Document)& doc() const { return doc_; }
    bool empty() const { return parts_ == 0; }
    // Every colour put into the document, as given.
    const std::vector<rgb_color>& colours() const { return colours_; }

private:
    TDF_Label add_model(const asm_model* m, const SPAtransf* bake);
    TDF_Label add_part(const std::vector<BODY*>& bodies, const std::wstring& name, const SPAtransf* bake);
    void note_colour(const rgb_color& c);
    void close() noexcept;

    Handle(TDocStd_Document) doc_;
    double deflection_;
    int parts_ = 0;
    std::vector<rgb_color> colours_;
};
