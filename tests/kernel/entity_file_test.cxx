// Entity lists saved to and restored from the layer's text file.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>

#include "exchange_support.hxx"

using namespace exch;

namespace {

// A flat glyph-like sheet: an "L" in the xy plane.
BODY* l_sheet() {
    // The six points trace an L: a 4 x 1 foot along x and a 1 x 5 upright at x 0..1 above it, so
    // the sheet's area is 4 + 5 = 9, as the round-trip test checks.
    BRepBuilderAPI_MakePolygon poly;
    for (auto xy : {std::pair<double, double>{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 6}, {0, 6}})
        poly.Add(gp_Pnt(xy.first, xy.second, 0));
    poly.Close();
    // Close joins the last point back to the first so the wire is closed, and Standard_True asks
    // for a planar face; the round-trip test expects the body made from it not to be solid.
    return make_body(BRepBuilderAPI_MakeFace(poly.Wire(), Standard_True).Face());
}

// Adds each entity's alive-and-body test as 0 or 1; the store also holds entities of other kinds
// and dead ones, so its size alone would not give the count.
size_t live_bodies() {
    size_t n = 0;
    for (const auto& e : current_store()->entities) n += e->alive && e->kind == entity_kind::body;
    return n;
}

// For a surface, GProp's Mass is the total area; this gives a measure for the sheet, whose volume
// would be zero.
double area(const BODY* b) {
    GProp_GProps p;
    BRepGProp::SurfaceProperties(b->shape, p);
    return p.Mass();
}

}  // namespace

TEST(EntityFile, RoundTripKeepsOrderGeometryAndColours) {
    scratch_folder dir;
    const std::string path = dir.file("list.txt");
    kernel_scope scope;

    BODY* box = block(1, 2, 3, 11, 22, 33);
    paint(box, rgb_color(0.2, 0.4, 0.6));
    paint_face_near(box, 6, 12, 33, rgb_color(1, 0, 0));  // the top face
    BODY* glyph = l_sheet();
    BODY* empty = nullptr;
    ASSERT_TRUE(api_body(empty).ok());
    BODY* cyl = cylinder(2.5, 8);

    ENTITY_LIST out;
    // The order box, sheet, empty body, cylinder covers a coloured solid, a non-solid, a body with
    // no shape and a curved solid, and the restore must give them back in this order.
    for (BODY* b : {box, glyph, empty, cyl}) out.add(b);
    ASSERT_TRUE(api_save_entity_list(path, out).ok());

    ENTITY_LIST in;
    BODY* already = block(0, 0, 0, 1, 1, 1);
    // So the restored bodies start at index 1 and the count is 4 + 1 = 5.
    in.add(already);  // restoring appends
    const outcome r = api_restore_entity_list(path, in);
    ASSERT_TRUE(r.ok()) << r.text();
    ASSERT_EQ(in.count(), 5);
    EXPECT_EQ(in[0], already);
    auto* rbox = static_cast<BODY*>(in[1]);
    auto* rglyph = static_cast<BODY*>(in[2]);
    auto* rempty = static_cast<BODY*>(in[3]);
    auto* rcyl = static_cast<BODY*>(in[4]);

    EXPECT_TRUE(is_solid_body(rbox));
    EXPECT_NEAR(volume(rbox), 10 * 20 * 30, 1e-6);
    const box3 bb = bounds(rbox);
    EXPECT_NEAR(bb.lo[0], 1, 1e-9);
    EXPECT_NEAR(bb.hi[2], 33, 1e-9);
    EXPECT_TRUE(rbox->has_colour);
    EXPECT_EQ(rbox->colour, rgb_color(0.2, 0.4, 0.6));
    // Only the painted top face gets an entry here; the body colour is kept apart in colour.
    ASSERT_EQ(rbox->face_colours.size(), 1u);
    EXPECT_EQ(rbox->face_colours[0].colour, rgb_color(1, 0, 0));
    GProp_GProps top;
    BRepGProp::SurfaceProperties(rbox->face_colours[0].face, top);
    // The restored face colour must still refer to the top face: its centroid lies at z = 33, the
    // block's top.
    EXPECT_NEAR(top.CentreOfMass().Z(), 33, 1e-9);

    EXPECT_FALSE(is_solid_body(rglyph));
    EXPECT_NEAR(area(rglyph), 4 + 5, 1e-9);
    EXPECT_FALSE(rglyph->has_colour);

    // The empty body comes back as an entry with a null shape rather than being dropped, so the
    // indexes of the bodies after it stay aligned.
    EXPECT_TRUE(rempty->shape.IsNull());
    EXPECT_NEAR(volume(rcyl), M_PI * 2.5 * 2.5 * 8, 1e-6);
}

TEST(EntityFile, BadFilesFailAndLeaveTheListAsItWas) {
    scratch_folder dir;
    kernel_scope scope;
    ENTITY_LIST one;
    one.add(block(0, 0, 0, 1, 1, 1));
    one.add(block(0, 0, 0, 2, 2, 2));
    const std::string good = dir.file("good.txt");
    ASSERT_TRUE(api_save_entity_list(good, one).ok());
    // The saved text is the base that the damaged cases below are cut from.
    const std::string text = read_bytes(good);

    struct bad_case {
        const char* name;
        std::string content;  // empty: no file at all
    };
    // "cut short" keeps three quarters of the good file; "shape garbled" keeps 10 characters from
    // the first "shape " keyword and then 200 x's; "unknown version" has a version number the
    // reader does not accept.
    const std::vector<bad_case> cases = {
        {"missing", ""},
        {"not ours", "ISO-10303-21;\nHEADER;\n"},
        {"cut short", text.substr(0, text.size() * 3 / 4)},
        {"shape garbled", text.substr(0, text.find("shape ") + 10) + std::string(200, 'x')},
        {"unknown version", "kelvara-entity-list 99\nentries 0\n"},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("bad.txt");
        // Every case reuses the same path, so removing first makes sure the missing case really
        // has no file.
        std::filesystem::remove(path);
        if (!c.content.empty()) std::ofstream(path, std::ios::binary) << c.content;
        ENTITY_LIST in;
        BODY* kept = block(0, 0, 0, 1, 1, 1);
        in.add(kept);
        // Counted after kept is made, so any body that a failed restore built and left alive shows
        // as a rise in the count below.
        const size_t before = live_bodies();
        const outcome r = api_restore_entity_list(path, in);
        EXPECT_EQ(r.error_number(), KERR_FILE);
        EXPECT_FALSE(r.text().empty());
        ASSERT_EQ(in.count(), 1);
        EXPECT_EQ(in[0], kept);
        EXPECT_EQ(live_bodies(), before) << "a body of a failed restore stayed alive";
    }
}

TEST(EntityFile, FailedSaveKeepsTheOldFile) {
    scratch_folder dir;
    kernel_scope scope;
    ENTITY_LIST one;
    one.add(block(0, 0, 0, 1, 1, 1));
    // The parent folders do not exist, so opening the file fails with KERR_FILE.
    EXPECT_EQ(api_save_entity_list(dir.file("no/such/folder/list.txt"), one).error_number(), KERR_FILE);

    // A save that cannot be renamed over a folder fails and leaves no scraps.
    const std::string folder = dir.file("target");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(api_save_entity_list(folder, one).error_number(), KERR_FILE);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A failed save must leave no path + ".part" file behind, the name the export tests also use
    // for the file written before the rename.
    EXPECT_FALSE(std::filesystem::exists(folder + ".part"));
}
