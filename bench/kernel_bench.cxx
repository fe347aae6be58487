// The modelling layer against OpenCASCADE used directly, on the kind of part
// the builders make most: a 100 x 60 x 20 block with its four vertical edges
// rounded 5, four through holes of diameter 8 and the holes' top edges
// chamfered 1. Also the template import, first read against repeated reads.
//
// BM_BlockPartRatio builds the part both ways in turn within each iteration
// and reports layer time / direct time (thread CPU time).
#include <benchmark/benchmark.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "entity_impl.hxx"
#include "kernel/kernel.hxx"

namespace {

// The part's sizes: a 100 x 60 x 20 block, rounds of radius 5, holes of radius 4 (diameter 8) and
// 1 x 1 chamfers. The hole centres sit 15 in from each side: x at 15 and 85 of 100, y at 15 and 45
// of 60.
constexpr double kL = 100, kW = 60, kH = 20, kRound = 5, kHoleR = 4, kChamfer = 1;
constexpr double kHoles[4][2] = {{15, 15}, {85, 15}, {15, 45}, {85, 45}};

// Volume worked out by hand: block, minus the corner material the rounds take,
// minus the holes, minus the chamfer rings (triangle 1 x 1 swept round r 4..5).
double expected_volume() {
    const double pi = std::acos(-1.0);
    // Each corner loses a 5 x 5 square less a quarter disc of radius 5, over the height 20: (25 -
    // 19.635) * 20 = 107.3, so 429.2 for the four.
    const double corners = 4 * (kRound * kRound - pi * kRound * kRound / 4) * kH;
    const double holes = 4 * pi * kHoleR * kHoleR * kH;
    // Pappus: the chamfer triangle has area 0.5 and its centroid at radius 4 + 1/3, giving 2 * pi
    // * 4.333 * 0.5 = 13.61 per ring.
    const double ring = 2 * pi * (kHoleR + kChamfer / 3) * (kChamfer * kChamfer / 2);
    // 120000 - 429.2 - 4021.2 - 54.5 = 115495.1, the figure both builds are checked against.
    return kL * kW * kH - corners - holes - 4 * ring;
}

// Throws, so a failed step ends the build instead of timing a broken part.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// ------------------------------------------------------------ through the layer

double layer_block_part() {
    kernel_scope scope;
    BODY* block = nullptr;
    check(api_solid_block(SPAposition(0, 0, 0), SPAposition(kL, kW, kH), block).ok(), "block");

    ENTITY_LIST edges, vertical;
    check(api_get_edges(block, edges).ok(), "edges");
    // Only the four vertical edges have their midpoint at z = 10 and length 20. The horizontal
    // edges have midpoints at z = 0 or z = 20.
    for (ENTITY* e = edges.first(); e; e = edges.next()) {
        SPAposition mid;
        api_edge_midpoint(static_cast<EDGE*>(e), mid);
        double len = 0;
        api_edge_length(static_cast<EDGE*>(e), len);
        if (std::fabs(mid.z() - kH / 2) < 1e-6 && std::fabs(len - kH) < 1e-6) vertical.add(e);
    }
    // The rounds are set and then fixed. Both calls must succeed.
    check(api_set_const_rounds(vertical, kRound).ok() && api_fix_blends(vertical).ok(), "rounds");

    std::vector<BODY*> tools;
    for (const auto& h : kHoles) {
        BODY* c = nullptr;
        // The tools run from z = -1 to 21, 1 past each face of the block, so each hole cuts clean
        // through.
        check(api_solid_cylinder_cone(SPAposition(h[0], h[1], -1), SPAposition(h[0], h[1], kH + 1), kHoleR,
                                      kHoleR, kHoleR, nullptr, c)
                  .ok(),
              "hole");
        tools.push_back(c);
    }
    check(api_subtract_many(tools, block).ok(), "holes");

    // Edges are read again because the subtraction changed the body's topology.
    ENTITY_LIST all, rims;
    check(api_get_edges(block, all).ok(), "edges");
    for (ENTITY* e = all.first(); e; e = all.next()) {
        SPAposition mid;
        double len = 0;
        api_edge_midpoint(static_cast<EDGE*>(e), mid);
        api_edge_length(static_cast<EDGE*>(e), len);
        // A hole's top rim lies at z = 20 with length 2 * pi * 4 = 25.13. The block's other top
        // edges (90, 50 and the 7.85 round arcs) don't match, and the bottom rims lie at z = 0.
        if (std::fabs(mid.z() - kH) < 1e-6 && std::fabs(len - 2 * M_PI * kHoleR) < 1e-6) rims.add(e);
    }
    check(rims.count() == 4, "four hole rims");
    check(api_chamfer_edges(rims, kChamfer).ok(), "chamfer");

    double volume = 0, area = 0;
    // The area is computed as in the direct build but only the volume is returned.
    check(api_mass_props(block, volume, area).ok(), "mass");
    return volume;
}

// ------------------------------------------------------------ OpenCASCADE directly

double edge_length(const TopoDS_Edge& e) {
    BRepAdaptor_Curve c(e);
    return GCPnts_AbscissaPoint::Length(c);
}
gp_Pnt edge_mid(const TopoDS_Edge& e) {
    BRepAdaptor_Curve c(e);
    // The curve's value at the middle of its parameter range. For a straight edge this is the
    // geometric midpoint.
    return c.Value((c.FirstParameter() + c.LastParameter()) / 2);
}

double direct_block_part() {
    TopoDS_Shape part = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(kL, kW, kH)).Shape();

    // Edges are added to the fillet maker first. The result comes only from Shape().
    BRepFilletAPI_MakeFillet fillet(part);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(part, TopAbs_EDGE, edges);
    // The indexed map is 1-based and holds each edge once.
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edges(i));
        if (std::fabs(edge_mid(e).Z() - kH / 2) < 1e-6 && std::fabs(edge_length(e) - kH) < 1e-6)
            fillet.Add(kRound, e);
    }
    part = fillet.Shape();

    TopTools_ListOfShape args, tools;
    args.Append(part);
    // Base at z = -1 with height kH + 2 = 22 spans -1..21, the same as the layer's tools.
    for (const auto& h : kHoles)
        tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(h[0], h[1], -1), gp_Dir(0, 0, 1)), kHoleR, kH + 2)
                         .Shape());
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(args);
    cut.SetTools(tools);
    // Non-destructive mode leaves the argument shapes unmodified by the cut.
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    check(cut.IsDone(), "cut");
    part = cut.Shape();

    BRepFilletAPI_MakeChamfer chamfer(part);
    TopTools_IndexedMapOfShape cut_edges;
    // Edges are mapped from the cut result, not from the filleted part.
    TopExp::MapShapes(part, TopAbs_EDGE, cut_edges);
    int rims = 0;
    for (int i = 1; i <= cut_edges.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(cut_edges(i));
        if (std::fabs(edge_mid(e).Z() - kH) < 1e-6 && std::fabs(edge_length(e) - 2 * M_PI * kHoleR) < 1e-6) {
            chamfer.Add(kChamfer, e);
            ++rims;
        }
    }
    check(rims == 4, "four hole rims");
    part = chamfer.Shape();

    // The same measurement as the layer's (volume and area).
    GProp_GProps props, surface;
    BRepGProp::VolumeProperties(part, props);
    BRepGProp::SurfaceProperties(part, surface);
    // The surface properties are computed only to match the layer's work. DoNotOptimize keeps that
    // computation.
    benchmark::DoNotOptimize(surface.Mass());
    return props.Mass();
}

void check_volume(benchmark::State& state, double v) {
    // The tolerance is absolute, 1e-3 against about 115495. SkipWithError marks the run as failed.
    if (std::fabs(v - expected_volume()) > 1e-3) state.SkipWithError("wrong volume");
}

void BM_BlockPartLayer(benchmark::State& state) {
    for (auto _ : state) {
        const double v = layer_block_part();
        benchmark::DoNotOptimize(v);
        check_volume(state, v);
    }
}
BENCHMARK(BM_BlockPartLayer)->Unit(benchmark::kMillisecond);

void BM_BlockPartDirect(benchmark::State& state) {
    for (auto _ : state) {
        const double v = direct_block_part();
        benchmark::DoNotOptimize(v);
        check_volume(state, v);
    }
}
BENCHMARK(BM_BlockPartDirect)->Unit(benchmark::kMillisecond);

// Thread CPU time: other work on the machine does not enter the ratio.
double thread_seconds() {
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Both builds run in every iteration, so slow spells on the machine fall on both. The counter is
// the ratio of the summed times, and 0 if the direct time stayed 0.
void BM_BlockPartRatio(benchmark::State& state) {
    double layer = 0, direct = 0;
    for (auto _ : state) {
        const double t0 = thread_seconds();
        benchmark::DoNotOptimize(layer_block_part());
        const double t1 = thread_seconds();
        benchmark::DoNotOptimize(direct_block_part());
        const double t2 = thread_seconds();
        layer += t1 - t0;
        direct += t2 - t1;
    }
    state.counters["layer_over_direct"] = direct > 0 ? layer / direct : 0;
}
// At least 2 seconds of running, for enough alternating pairs.
BENCHMARK(BM_BlockPartRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ------------------------------------------------------------ template import

// A template of eight block parts side by side, written through the layer.
const std::string& template_path() {
    // The lambda runs once, on the first call, and writes the STEP file to the temporary
    // directory.
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / "kelvara-bench-template.stp").string();
        kernel_scope scope;
        PART* top_part = nullptr;
        api_part_create(0, top_part);
        asm_model* top = nullptr;
        asmi_model_create(new acis_pm_entity_mgr(top_part), true, top);
        // Eight blocks, each with all its edges rounded 2, each in its own part and model named
        // T_1 to T_8. They are stacked 30 apart along z: height 20 plus a gap of 10.
        for (int i = 0; i < 8; ++i) {
            BODY* b = nullptr;
            api_solid_block(SPAposition(0, 0, 0), SPAposition(kL, kW, kH), b);
            ENTITY_LIST edges;
            api_get_edges(b, edges);
            api_set_const_rounds(edges, 2);
            api_fix_blends(edges);
            PART* part = nullptr;
            api_part_create(0, part);
            api_part_add_entity(b, part);
            auto* mgr = new acis_pm_entity_mgr(part);
            asm_model_info info;
            info.set_model_name(L"T_" + std::to_wstring(i + 1));
            mgr->set_model_info(info);
            asm_model* sub = nullptr;
            asmi_model_create(mgr, false, sub);
            asm_model_ref* ref = nullptr;
            asmi_model_add_model_ref(top, translate_transf(SPAvector(0, 0, 30.0 * i)), sub, ref);
        }
        check(api_export_step(top, p).ok(), "template");
        asm_model::release(top);
        return p;
    }();
    // This static is constructed after path and so destroyed before it. Its destructor deletes the
    // file at exit while path is still valid.
    static const struct remover {
        ~remover() { std::filesystem::remove(path); }
    } remove_at_exit;
    return path;
}

int import_template() {
    kernel_scope scope;
    SPAIDocument src(template_path());
    SPAIAcisDocument dst;
    SPAIOptions opts;
    opts.Add("Flatten", true);
    SPAIConverter conv;
    conv.SetOptions(opts);
    check(conv.Convert(src, dst).IsSuccess(), "import");
    ENTITY_LIST* ents = nullptr;
    dst.GetEntities(ents);
    dst.DetachEntities();
    // The count of entities the converter produced.
    return ents->count();
}

void BM_TemplateImportFirst(benchmark::State& state) {
    // Writes the template before the timed loop, so the writing is not timed.
    template_path();
    for (auto _ : state) {
        // Clearing the import cache makes every iteration a first read from the file.
        api_clear_import_cache();
        benchmark::DoNotOptimize(import_template());
    }
    // The template's size in bytes is reported next to the time.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(template_path()));
}
BENCHMARK(BM_TemplateImportFirst)->Unit(benchmark::kMillisecond);

void BM_TemplateImportRepeated(benchmark::State& state) {
    // One untimed import fills the import cache, which the first-read benchmark left cleared, so
    // the loop times only repeated reads.
    import_template();
    for (auto _ : state) benchmark::DoNotOptimize(import_template());
}
BENCHMARK(BM_TemplateImportRepeated)->Unit(benchmark::kMillisecond);

}  // namespace

// Google Benchmark's main runs every benchmark registered above.
BENCHMARK_MAIN();
