// STEP templates into bodies: flattening, colours, the log, failures, and the
// cache of parsed files.
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopoDS_Wire.hxx>

#include "exchange_support.hxx"

using namespace exch;

namespace {

// Tests brace-initialise these in field order: {} gives a flattened import without colours or log,
// {true, true} adds attributes, {false} turns flattening off, and {true, false, "name"} adds a log
// file.
struct import_options {
    bool flatten = true;
    bool attributes = false;
    const char* log = nullptr;
};

// The import the way a build calls it; the bodies are the caller's.
std::vector<BODY*> import(const std::string& path, const import_options& o, SPAIResult* result = nullptr) {
    SPAIDocument src(path);
    SPAIAcisDocument dst;
    SPAIOptions opts;
    // Flatten is always set, to true or false; TranslateAttributes is added only when asked, so a
    // plain import carries no colours.
    opts.Add("Flatten", o.flatten);
    if (o.attributes) opts.Add("TranslateAttributes", true);
    SPAIConverter conv;
    conv.SetOptions(opts);
    // The log is started just before Convert and stopped just after it, so it covers this one
    // conversion; a relative name lands in the current directory.
    if (o.log) conv.StartLog(SPAIFile(o.log));
    const SPAIResult r = conv.Convert(src, dst);
    if (o.log) conv.StopLog();
    // The result is handed back even when conversion fails, so callers can check for a failure
    // code.
    if (result) *result = r;
    ENTITY_LIST* ents = nullptr;
    dst.GetEntities(ents);
    // Detaching hands the entities to the caller; the StepImportDocument test shows that entities
    // left attached die when `dst` is destroyed at return.
    dst.DetachEntities();
    std::vector<BODY*> out;
    // Every entity is cast to BODY, and the converter's order is kept, which the tests compare
    // with the order the bodies were written.
    for (ENTITY* e = ents->first(); e; e = ents->next()) out.push_back(static_cast<BODY*>(e));
    return out;
}

BODY* wire_body() {
    // Three points make an open polyline of two segments at z = 50, with no faces, so its body
    // cannot be solid; its box reaches x = 10.
    BRepBuilderAPI_MakePolygon poly(gp_Pnt(0, 0, 50), gp_Pnt(10, 0, 50), gp_Pnt(10, 10, 50));
    const TopoDS_Shape wire = poly.Wire();
    return make_body(wire);
}

// Writes a template through the layer's own export, as the sample generator does.
void write_template(const std::string& path, const std::vector<BODY*>& bodies,
                    const std::vector<SPAtransf>& placements = {}) {
    model_ptr m(make_assembly(bodies, L"T", placements));
    const outcome r = api_export_step(m.get(), path);
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failed write.
    ASSERT_TRUE(r.ok()) << r.text();
}

struct step_import : ::testing::Test {
    kernel_scope scope;
    scratch_folder dir;
    // Clearing the cache before each test makes each test's first import read its file, whatever
    // earlier tests imported from the same names.
    void SetUp() override { api_clear_import_cache(); }
};

}  // namespace

TEST_F(step_import, SolidsComeOutPlacedInFileOrder) {
    const std::string path = dir.file("three.stp");
    write_template(path, {block(0, 0, 0, 10, 10, 10), cylinder(2, 5), block(0, 0, 0, 1, 2, 3)},
                   {SPAtransf(), translate_transf(SPAvector(100, 0, 0)),
                    rotate_transf(M_PI / 2, SPAvector(0, 0, 1)) * translate_transf(SPAvector(0, 0, -7))});

    SPAIResult r(99);
    const std::vector<BODY*> bodies = import(path, {}, &r);
    EXPECT_TRUE(r.IsSuccess());
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_NEAR(volume(bodies[0]), 1000, 1e-6);
    EXPECT_NEAR(volume(bodies[1]), M_PI * 4 * 5, 1e-6);
    EXPECT_NEAR(volume(bodies[2]), 6, 1e-6);
    for (BODY* b : bodies) EXPECT_TRUE(is_solid_body(b));

    struct expected_box {
        double lo[3], hi[3];
    };
    // The cylinder has radius 2 and height 5 and is shifted 100 along x, giving x 98..102, y −2..2
    // and z 0..5.
    const expected_box want[3] = {
        {{0, 0, 0}, {10, 10, 10}},
        {{98, -2, 0}, {102, 2, 5}},
        {{-2, 0, -7}, {0, 1, -4}},  // 1 x 2 x 3 turned a quarter about z, lowered 7
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const box3 bb = bounds(bodies[i]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(bb.lo[k], want[i].lo[k], 1e-6);
            EXPECT_NEAR(bb.hi[k], want[i].hi[k], 1e-6);
        }
    }
}

TEST_F(step_import, LooseWireComesOutAsANonSolidBody) {
    const std::string path = dir.file("solid_and_wire.stp");
    write_template(path, {block(0, 0, 0, 4, 5, 6), wire_body()});
    const std::vector<BODY*> bodies = import(path, {});
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(is_solid_body(bodies[0]));
    EXPECT_NEAR(volume(bodies[0]), 120, 1e-6);
    EXPECT_FALSE(is_solid_body(bodies[1]));
    // The wire's box comes straight from its points: z is 50 and x reaches 10.
    const box3 bb = bounds(bodies[1]);
    EXPECT_NEAR(bb.lo[2], 50, 1e-6);
    EXPECT_NEAR(bb.hi[0], 10, 1e-6);
}

TEST_F(step_import, ColoursOnlyWithTranslateAttributes) {
    const std::string path = dir.file("coloured.stp");
    BODY* b = block(0, 0, 0, 10, 10, 10);
    paint(b, rgb_color(0.2, 0.4, 0.6));
    paint_face_near(b, 5, 5, 10, rgb_color(1, 0.5, 0));
    write_template(path, {b});

    // Without TranslateAttributes, even a painted body comes out with no body or face colour.
    const std::vector<BODY*> plain = import(path, {});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_FALSE(plain[0]->has_colour);
    EXPECT_TRUE(plain[0]->face_colours.empty());

    const std::vector<BODY*> coloured = import(path, {true, true});
    ASSERT_EQ(coloured.size(), 1u);
    EXPECT_TRUE(coloured[0]->has_colour);
    EXPECT_EQ(coloured[0]->colour, rgb_color(0.2, 0.4, 0.6));
    ASSERT_EQ(coloured[0]->face_colours.size(), 1u);
    EXPECT_EQ(coloured[0]->face_colours[0].colour, rgb_color(1, 0.5, 0));
    GProp_GProps top;
    // The one coloured face has its centroid at z = 10, so it is the top face painted at (5, 5,
    // 10).
    BRepGProp::SurfaceProperties(coloured[0]->face_colours[0].face, top);
    EXPECT_NEAR(top.CentreOfMass().Z(), 10, 1e-9);
}

TEST_F(step_import, FailuresGiveACodeNoBodiesAndNoOutput) {
    const std::string garbage = dir.file("garbage.stp");
    std::ofstream(garbage) << "this is not a STEP file\n";
    const std::string empty = dir.file("empty.stp");
    std::ofstream(empty).flush();
    // The paths cover a missing file, a text file that is not STEP, an empty file, a directory and
    // an empty path.
    for (const std::string& path : {dir.file("missing.stp"), garbage, empty, dir.path().string(),
                                    std::string()}) {
        SCOPED_TRACE(path);
        // Live entity memory is compared before and after each import, so a failed conversion must
        // leave no entities behind.
        const size_t live = api_live_entity_memory();
        // Standard output is captured so that any printing by the reader on failure makes the test
        // fail.
        testing::internal::CaptureStdout();
        SPAIResult r;
        const std::vector<BODY*> bodies = import(path, {true, true}, &r);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(r.IsFailure());
        EXPECT_TRUE(bodies.empty());
        EXPECT_EQ(api_live_entity_memory(), live);
    }
}

TEST_F(step_import, LogFileIsWrittenOnlyWhenAsked) {
    const std::string path = dir.file("one.stp");
    write_template(path, {block(0, 0, 0, 1, 1, 1)});
    const auto cwd = std::filesystem::current_path();
    // The log name is relative, so the working directory is moved to the scratch folder; only
    // EXPECTs run until it is restored, so the restore is always reached.
    std::filesystem::current_path(dir.path());

    testing::internal::CaptureStdout();
    EXPECT_EQ(import(path, {}).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists("iop_step2acis.log"));
    EXPECT_EQ(import(path, {true, false, "iop_step2acis.log"}).size(), 1u);
    const std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(cwd);

    EXPECT_EQ(out, "") << "the reader printed to standard output";
    // The log must name the source path and report one body.
    const std::string log = read_bytes(dir.file("iop_step2acis.log"));
    EXPECT_NE(log.find(path), std::string::npos) << log;
    EXPECT_NE(log.find("Bodies: 1"), std::string::npos) << log;
}

TEST_F(step_import, RepeatedImportsAreIndependentCopiesOfTheCachedFile) {
    const std::string path = dir.file("cached.stp");
    write_template(path, {block(0, 0, 0, 10, 20, 30)});

    std::vector<BODY*> first = import(path, {});
    ASSERT_EQ(first.size(), 1u);
    // A build moves and cuts its copy...
    ASSERT_TRUE(api_transform_entity(first[0], translate_transf(SPAvector(0, 0, 100))).ok());
    // The subtraction cuts a 5 × 5 × 30 block out of the moved copy in place, changing its
    // geometry.
    ASSERT_TRUE(api_subtract(block(0, 0, 100, 5, 5, 130), first[0]).ok());

    // ...and the next import still gets the file's geometry, sharing nothing.
    std::vector<BODY*> second = import(path, {});
    ASSERT_EQ(second.size(), 1u);
    // The full 6000 and a box starting at z = 0 show that the edits on the first copy did not
    // reach the cached geometry.
    EXPECT_NEAR(volume(second[0]), 6000, 1e-6);
    EXPECT_NEAR(bounds(second[0]).lo[2], 0, 1e-9);
    std::vector<BODY*> third = import(path, {});
    ASSERT_EQ(third.size(), 1u);
    // The face maps compare shapes by identity, so a face object handed to both imports would be
    // found in `f3`.
    TopTools_IndexedMapOfShape f2, f3;
    TopExp::MapShapes(second[0]->shape, TopAbs_FACE, f2);
    TopExp::MapShapes(third[0]->shape, TopAbs_FACE, f3);
    ASSERT_EQ(f2.Extent(), f3.Extent());
    for (int i = 1; i <= f2.Extent(); ++i)
        EXPECT_FALSE(f3.Contains(f2(i))) << "face " << i << " is shared between two imports";

    // A changed file is read again.
    write_template(path, {block(0, 0, 0, 1, 1, 1), block(0, 0, 0, 2, 2, 2)});
    const std::vector<BODY*> changed = import(path, {});
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_NEAR(volume(changed[1]), 8, 1e-6);
}

TEST_F(step_import, WithoutFlattenEachTopLevelEntryIsOneBody) {
    const std::string path = dir.file("assembly.stp");
    write_template(path, {block(0, 0, 0, 1, 1, 1), block(5, 0, 0, 6, 1, 1)});
    // With flattening off, both blocks come out as one body of volume 1 + 1 = 2 that reaches x =
    // 6.
    const std::vector<BODY*> bodies = import(path, {false});
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NEAR(volume(bodies[0]), 2, 1e-6);
    EXPECT_NEAR(bounds(bodies[0]).hi[0], 6, 1e-9);
}

TEST(StepImportDocument, EntitiesNotDetachedDieWithTheDocument) {
    // A plain TEST makes its own scope and folder rather than using the fixture, so the import
    // cache is not cleared first.
    kernel_scope scope;
    scratch_folder dir;
    const std::string path = dir.file("one.stp");
    write_template(path, {block(0, 0, 0, 1, 1, 1)});
    BODY* kept = nullptr;
    {
        SPAIDocument src(path);
        SPAIAcisDocument dst;
        SPAIConverter conv;
        ASSERT_TRUE(conv.Convert(src, dst).IsSuccess());
        ENTITY_LIST* ents = nullptr;
        dst.GetEntities(ents);
        ASSERT_EQ(ents->count(), 1);
        kept = static_cast<BODY*>((*ents)[0]);
    }
    EXPECT_FALSE(is_alive(kept));
}
