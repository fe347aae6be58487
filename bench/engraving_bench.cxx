// Part-number engraving: glyph outlines of circular arcs (the sample font)
// against straight lines at the same chord error, on a flat face and round a
// shank; and the short text prism of the cylinder wrapper against the 500 deep
// prism cut by a 10000 long shell.
//
// Reads the sample install root (Corvane_Path_TRV) and the straight-line font
// (KELVARA_LINE_FONT, default <root>/../bench-data/font_lines.sat).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "API_Support.h"
#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"

namespace fs = std::filesystem;

namespace {

// An install root holding only the font of the wanted outline style.
class FontRoot {
public:
    explicit FontRoot(bool lines) {
        const std::string sample = InstallRoot();
        std::string font = sample + "/Preview_JAP/font/font.sat";
        if (lines) {
            const char* env = getenv("KELVARA_LINE_FONT");
            font = env ? env : (fs::path(sample).parent_path() / "bench-data" / "font_lines.sat").string();
        }
        root_ = fs::temp_directory_path() / (lines ? "kelvara-bench-lines" : "kelvara-bench-arcs");
        fs::create_directories(root_ / "Preview_JAP" / "font");
        fs::copy_file(font, root_ / "Preview_JAP" / "font" / "font.sat", fs::copy_options::overwrite_existing);
    }
    std::string path() const { return root_.string(); }

private:
    fs::path root_;
};

const FontRoot& Root(bool lines) {
    static const FontRoot arcs(false), straight(true);
    return lines ? straight : arcs;
}

// Runs with the install root of the chosen font.
struct UseRoot {
    explicit UseRoot(bool lines) : saved_(InstallRoot()) { setenv("Corvane_Path_TRV", Root(lines).path().c_str(), 1); }
    ~UseRoot() { setenv("Corvane_Path_TRV", saved_.c_str(), 1); }
    std::string saved_;
};

void Check(benchmark::State& state, bool ok, const char* what) {
    if (!ok) state.SkipWithError(what);
}

void BM_RestoreFont(benchmark::State& state) {
    const UseRoot root(state.range(0) != 0);
    CAPI_Support s;
    for (auto _ : state) {
        kernel_scope scope;
        ENTITY_LIST font;
        Check(state, s.api_kvz_restore_sat(CString(ResolveInstallPath(kGlyphFontPath).c_str()), font).ok(), "font");
    }
}

void BM_EngravePlate(benchmark::State& state) {
    const UseRoot root(state.range(0) != 0);
    CAPI_Support s;
    for (auto _ : state) {
        kernel_scope scope;
        BODY* part = nullptr;
        api_solid_block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10), part);
        BODY* text = nullptr;
        Check(state, s.api_kvz_engrave_plate(text, L"AB-12", 40, 5, 0.5, 0.7, 0).ok(), "text");
        Check(state, api_kvz_subtract_text(text, part).ok(), "cut");
    }
}

void BM_EngraveCylinder(benchmark::State& state) {
    const UseRoot root(state.range(0) != 0);
    CAPI_Support s;
    for (auto _ : state) {
        kernel_scope scope;
        BODY* shank = nullptr;
        s.api_kvz_solid_cylinder(shank, SPAposition(-30, 0, 0), SPAposition(30, 0, 0), 5);
        BODY* text = nullptr;
        Check(state, s.api_kvz_engrave_cylinder(text, L"AB-12", 10, 0, 40, 5, 0.2, 0.7, 0).ok(), "text");
        Check(state, api_kvz_subtract_text(text, shank).ok(), "cut");
    }
}

// The text body of a shank the long way, for comparison with the wrapper.
void BM_CylinderTextLongPrism(benchmark::State& state) {
    const UseRoot root(state.range(0) != 0);
    CAPI_Support s;
    const double d = 10, depth = 0.2, g = 5, T = g * 0.7 * 5 + 0.1 * g * 0.7 * 4;
    for (auto _ : state) {
        kernel_scope scope;
        ENTITY_LIST font;
        s.api_kvz_restore_sat(CString(ResolveInstallPath(kGlyphFontPath).c_str()), font);
        BODY* body = nullptr;
        Check(state, s.api_kvz_make_text(font, body, L"AB-12", 0.1, 500, T, g, SPAposition(T / 2, 0, 0),
                                         SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok(), "text");
        api_transform_entity(AsEntity(body), rotate_transf(M_PI, SPAvector(1, 0, 0)));
        BODY* shell = nullptr;
        BODY* bore = nullptr;
        BODY* half = nullptr;
        s.api_kvz_solid_cylinder(shell, SPAposition(-5000, 0, 0), SPAposition(5000, 0, 0), d / 2 + 1);
        s.api_kvz_solid_cylinder(bore, SPAposition(-5000, 0, 0), SPAposition(5000, 0, 0), d / 2 - depth);
        api_subtract(bore, shell);
        api_solid_block(SPAposition(-6000, -6000, 0), SPAposition(6000, 6000, 6000), half);
        api_subtract(half, shell);
        Check(state, api_intersect(shell, body).ok(), "intersect");
    }
}

void BM_CylinderTextShortPrism(benchmark::State& state) {
    const UseRoot root(state.range(0) != 0);
    CAPI_Support s;
    for (auto _ : state) {
        kernel_scope scope;
        BODY* text = nullptr;
        Check(state, s.api_kvz_engrave_cylinder(text, L"AB-12", 10, 0, 40, 5, 0.2, 0.7, 0).ok(), "text");
    }
}

// Argument: 0 arc glyphs (the sample font), 1 straight-line glyphs.
BENCHMARK(BM_RestoreFont)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngravePlate)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngraveCylinder)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylinderTextShortPrism)->ArgName("lines")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylinderTextLongPrism)->ArgName("lines")->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
