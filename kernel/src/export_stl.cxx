// Binary STL of every body of a model, placed.
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "export_shapes.hxx"

namespace {

// Collects the triangle records in memory and counts them, because binary STL puts the count
// before the records.
struct stl_writer {
    std::string data;
    uint32_t count = 0;

    // Writes the float's bits low byte first, so the file is little-endian whatever the host's
    // byte order.
    void put_float(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    void triangle(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c) {
        // The normal follows the right-hand rule over a, b, c. A degenerate triangle keeps its
        // near-zero normal rather than being normalized, since Normalize raises on a null vector.
        gp_Vec n = gp_Vec(a, b).Crossed(gp_Vec(a, c));
        if (n.Magnitude() > 1e-300) n.Normalize();
        for (double v : {n.X(), n.Y(), n.Z()}) put_float(static_cast<float>(v));
        for (const gp_Pnt* p : {&a, &b, &c})
            for (double v : {p->X(), p->Y(), p->Z()}) put_float(static_cast<float>(v));
        // Each record ends with a zero two-byte attribute count, which makes 12 floats times 4
        // plus 2 = 50 bytes per triangle.
        data.push_back(0);
        data.push_back(0);
        ++count;
    }
    // Only faces that carry a triangulation contribute; faces left unmeshed are skipped without
    // notice.
    void shape(const TopoDS_Shape& s) {
        for (TopExp_Explorer fx(s, TopAbs_FACE); fx.More(); fx.Next()) {
            const TopoDS_Face& face = TopoDS::Face(fx.Current());
            TopLoc_Location loc;
            Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, loc);
            if (tri.IsNull()) continue;
            // Node coordinates are in the triangulation's own frame; loc places them where the
            // face lies.
            const gp_Trsf t = loc.Transformation();
            const bool reversed = face.Orientation() == TopAbs_REVERSED;
            for (int i = 1; i <= tri->NbTriangles(); ++i) {
                int n1, n2, n3;
                tri->Triangle(i).Get(n1, n2, n3);
                // Swapping two nodes of a reversed face flips its winding, so the computed normal
                // follows the face's orientation.
                if (reversed) std::swap(n2, n3);
                triangle(tri->Node(n1).Transformed(t), tri->Node(n2).Transformed(t),
                         tri->Node(n3).Transformed(t));
            }
        }
    }
};

}  // namespace

// Every leaf of the flattened model is placed, meshed and appended, and all its triangles go into
// one file.
outcome api_export_stl(const asm_model* model, const std::string& path, const export_options& opts) {
    if (!model) return outcome(KERR_BAD_ARGUMENT, "api_export_stl: no model");
    try {
        stl_writer w;
        bool any = false;
        for (const asm_leaf& leaf : asm_flatten(model)) {
            // copy is true because mesh_shape stores triangulations on the shape, and the model's
            // own shapes must not be meshed.
            placed_body p = place_body(leaf.body, &leaf.transform, true);
            if (p.shape.IsNull()) continue;
            // opts.deflection passes through unchanged; mesh_shape replaces a value of zero or
            // less with 0.01.
            mesh_shape(p.shape, opts.deflection);
            w.shape(p.shape);
            any = true;
        }
        // Leaves with a null shape are skipped. When none remain, no file is written at all.
        if (!any) return outcome(KERR_BAD_ARGUMENT, "api_export_stl: the model holds no geometry");
        return write_replacing(path, [&](const std::string& tmp) {
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            // The 80-byte header is padded with spaces, and the title is copied without its
            // terminating NUL.
            char header[80];
            std::memset(header, ' ', sizeof header);
            const char title[] = "Kelvara binary STL, millimetres";
            std::memcpy(header, title, sizeof title - 1);
            f.write(header, sizeof header);
            char n[4];
            // The triangle count follows as a little-endian 32-bit integer.
            for (int i = 0; i < 4; ++i) n[i] = static_cast<char>((w.count >> (8 * i)) & 0xFF);
            f.write(n, 4);
            f.write(w.data.data(), static_cast<std::streamsize>(w.data.size()));
            // A failed open or write leaves the stream failed, and flush then reports it. false
            // makes write_replacing remove the temporary file.
            return static_cast<bool>(f.flush());
        });
    } catch (const Standard_Failure& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_stl: ") + e.GetMessageString());
    } catch (const std::exception& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_stl: ") + e.what());
    }
}
