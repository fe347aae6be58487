// Shared by the exchange tests (files, import, export, assemblies): small
// bodies, the output assembly as a build makes it, a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "entity_impl.hxx"
#include "kernel/kernel.hxx"

namespace exch {

// Solid block between two opposite corners; a failure is recorded with EXPECT so the calling test
// goes on, and b then stays null.
inline BODY* block(double x0, double y0, double z0, double x1, double y1, double z1) {
    BODY* b = nullptr;
    EXPECT_TRUE(api_solid_block(SPAposition(x0, y0, z0), SPAposition(x1, y1, z1), b).ok());
    return b;
}

// Solid standing on the origin along z up to height; the same radius goes into all three radius
// arguments.
inline BODY* cylinder(double radius, double height) {
    BODY* b = nullptr;
    EXPECT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, height), radius, radius,
                                        radius, nullptr, b)
                    .ok());
    return b;
}

// ASSERT in a void helper returns only from this helper on failure, not from the calling test.
inline void paint(ENTITY* e, const rgb_color& c) { ASSERT_TRUE(api_rh_set_entity_rgb(e, c).ok()); }

// Paints the face of b whose centre of mass is nearest to (x, y, z).
inline void paint_face_near(BODY* b, double x, double y, double z, const rgb_color& c) {
    ENTITY_LIST faces;
    ASSERT_TRUE(api_get_faces(b, faces).ok());
    FACE* best = nullptr;
    // 1e300 starts above any real distance so the first face becomes best; on equal distances the
    // earlier face in list order wins, since only a strictly smaller one replaces it.
    double best_d = 1e300;
    for (ENTITY* e = faces.first(); e; e = faces.next()) {
        FACE* f = static_cast<FACE*>(e);
        GProp_GProps p;
        // For a face the centre of mass is the area centroid; for a cylinder of height 12 standing
        // on the origin, its top face's is (0, 0, 12).
        BRepGProp::SurfaceProperties(f->face, p);
        const double d = p.CentreOfMass().Distance(gp_Pnt(x, y, z));
        if (d < best_d) {
            best_d = d;
            best = f;
        }
    }
    ASSERT_NE(best, nullptr);
    paint(best, c);
}

inline double volume(const BODY* b) {
    GProp_GProps p;
    BRepGProp::VolumeProperties(b->shape, p);
    return p.Mass();
}

struct box3 {
    double lo[3], hi[3];
};
inline box3 bounds(const BODY* b) {
    Bnd_Box box;
    // With both flags false the box comes from the exact geometry, not a triangulation, and adds
    // no shape tolerance, so the bounds are tight enough for 1e-9 checks.
    BRepBndLib::AddOptimal(b->shape, box, Standard_False, Standard_False);
    box3 r;
    box.Get(r.lo[0], r.lo[1], r.lo[2], r.hi[0], r.hi[1], r.hi[2]);
    return r;
}

// The output assembly the way a build makes it: a top-level assembly without
// a name, one sub-model per body in its own part named stem + "_k".
inline asm_model* make_assembly(const std::vector<BODY*>& bodies, const std::wstring& stem,
                                const std::vector<SPAtransf>& placements = {}) {
    PART* top_part = nullptr;
    EXPECT_TRUE(api_part_create(0, top_part).ok());
    // Each part is made active before the entity manager and model for it are created; each
    // sub-part below is made active the same way before its body is added.
    active_part::SetActivePart(top_part);
    asm_model* top = nullptr;
    EXPECT_TRUE(asmi_model_create(new acis_pm_entity_mgr(top_part), true, top).ok());
    for (size_t k = 0; k < bodies.size(); ++k) {
        PART* part = nullptr;
        EXPECT_TRUE(api_part_create(0, part).ok());
        active_part::SetActivePart(part);
        api_set_active_part(part);
        EXPECT_TRUE(api_part_add_entity(bodies[k], part).ok());
        auto* mgr = new acis_pm_entity_mgr(part);
        asm_model_info info;
        mgr->get_model_info(info);
        // Sub-models are numbered from 1: with stem KV-100 the second body's model is named
        // KV-100_2, which the export tests look for.
        info.set_model_name(stem + L"_" + std::to_wstring(k + 1));
        mgr->set_model_info(info);
        asm_model* sub = nullptr;
        EXPECT_TRUE(asmi_model_create(mgr, false, sub).ok());
        asm_model_ref* ref = nullptr;
        // Bodies beyond the placements given get a zero translation, so an empty list leaves every
        // body where it is.
        const SPAtransf t = k < placements.size() ? placements[k] : translate_transf(SPAvector(0, 0, 0));
        EXPECT_TRUE(asmi_model_add_model_ref(top, t, sub, ref).ok());
    }
    return top;
}

struct model_deleter {
    // The model is released through asm_model::release, not delete, so model_ptr can own what
    // make_assembly returns.
    void operator()(asm_model* m) const { asm_model::release(m); }
};
using model_ptr = std::unique_ptr<asm_model, model_deleter>;

// A fresh folder under the system's temporary folder, removed afterwards.
class scratch_folder {
public:
    scratch_folder() {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable buffer; &tmpl[0]
        // gives it one, and the pointer it returns is the new folder's path.
        std::string tmpl = (std::filesystem::temp_directory_path() / "kelvara-exch-XXXXXX").string();
        path_ = mkdtemp(&tmpl[0]);
    }
    ~scratch_folder() {
        std::error_code ec;
        // The error_code overload keeps remove_all from throwing out of a destructor when removal
        // fails.
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Binary mode keeps line endings as they are, so the bytes compare exactly; a missing file gives
// an empty string.
inline std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace exch
