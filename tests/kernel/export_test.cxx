// Writing an output assembly to STEP, binary glTF and binary STL, and reading
// the files back as a user's CAD system or viewer would.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "exchange_support.hxx"

using namespace exch;

namespace {

// Three distinct channels, so a channel swap or a colour-space change shows in the comparisons.
const rgb_color kBody(0.2, 0.4, 0.6);
const rgb_color kFace(0.9, 0.1, 0.05);

// Two parts: a 10 x 20 x 30 block in a display colour and a cylinder r 3,
// h 12 whose top face is painted; the cylinder is placed 50 along x.
struct two_parts : ::testing::Test {
    kernel_scope scope;
    scratch_folder dir;
    model_ptr model;
    // The block gets a body colour and the cylinder only a painted top face, so the STEP test can
    // tell the two kinds apart; the cylinder's placement of 50 along x puts its rim at x = 53.
    void SetUp() override {
        BODY* a = block(0, 0, 0, 10, 20, 30);
        paint(a, kBody);
        BODY* b = cylinder(3, 12);
        paint_face_near(b, 0, 0, 12, kFace);
        model.reset(make_assembly({a, b}, L"KV-100",
                                  {SPAtransf(), translate_transf(SPAvector(50, 0, 0))}));
    }
};

// Builds the value from the highest byte at + 3 down to at, shifting each lower one in, so bytes
// 01 00 00 00 give 1; the unsigned char cast stops bytes above 127 from sign-extending.
uint32_t le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
// Copies the bits of the little-endian word into a float with memcpy, as binary STL stores
// coordinates.
float lef(const std::string& s, size_t at) {
    const uint32_t u = le32(s, at);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// The values of every COLOUR_RGB entity of a STEP text.
std::vector<rgb_color> colour_entities(const std::string& text) {
    std::vector<rgb_color> out;
    const std::string key = "COLOUR_RGB('',";
    // Each search restarts one past the last match, so each COLOUR_RGB entity with an empty name
    // is read once.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const char* p = text.c_str() + at + key.size();
        char* end = nullptr;
        rgb_color c;
        // strtod stops at the comma after each number and end + 1 steps over it, so 0.2,0.4,0.6 is
        // read as red, green and blue.
        c.red = std::strtod(p, &end);
        c.green = std::strtod(end + 1, &end);
        c.blue = std::strtod(end + 1, &end);
        out.push_back(c);
    }
    return out;
}

}  // namespace

TEST_F(two_parts, StepKeepsNamesColoursAndVolumes) {
    const std::string path = dir.file("part.step");
    const outcome r = api_export_step(model.get(), path);
    ASSERT_TRUE(r.ok()) << r.text();

    std::vector<step_product_info> products;
    ASSERT_TRUE(api_read_step_products(path, products).ok());
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].name, L"KV-100_1");
    EXPECT_EQ(products[1].name, L"KV-100_2");
    EXPECT_TRUE(products[0].has_solid);
    EXPECT_NEAR(products[0].volume, 6000, 1e-6);
    EXPECT_NEAR(products[1].volume, M_PI * 9 * 12, 1e-6);
    ASSERT_EQ(products[0].colours.size(), 1u);
    EXPECT_EQ(products[0].colours[0], kBody);
    ASSERT_EQ(products[1].colours.size(), 1u);
    // The cylinder has no body colour, so its only colour is the painted face's.
    EXPECT_EQ(products[1].colours[0], kFace);

    // The values stand in the file as given, not after a colour-space round trip.
    const std::string text = read_bytes(path);
    const std::vector<rgb_color> in_file = colour_entities(text);
    // Exactly two colour entities: the block's body colour and the cylinder's face colour, with no
    // duplicates.
    EXPECT_EQ(in_file.size(), 2u);
    for (const rgb_color& c : {kBody, kFace})
        EXPECT_NE(std::find(in_file.begin(), in_file.end(), c), in_file.end())
            << c.red << ", " << c.green << ", " << c.blue;
    EXPECT_EQ(text.find("Open CASCADE"), std::string::npos) << "header names the writer, not us";
}

TEST_F(two_parts, SameModelGivesTheSameBytes) {
    for (const char* ext : {"step", "glb", "stl"}) {
        SCOPED_TRACE(ext);
        const std::string p1 = dir.file(std::string("one.") + ext);
        const std::string p2 = dir.file(std::string("two.") + ext);
        ASSERT_TRUE(api_export_file(model.get(), p1).ok());
        ASSERT_TRUE(api_export_file(model.get(), p2).ok());
        const std::string b1 = read_bytes(p1);
        EXPECT_FALSE(b1.empty());
        // Byte-for-byte equality, so nothing that changes from one run to the next may reach the
        // file.
        EXPECT_TRUE(b1 == read_bytes(p2));
    }
}

TEST_F(two_parts, GlbIsABinaryGltfWithNamedNodes) {
    const std::string path = dir.file("part.glb");
    ASSERT_TRUE(api_export_gltf(model.get(), path).ok());
    const std::string glb = read_bytes(path);
    ASSERT_GE(glb.size(), 20u);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    // A GLB starts with 12 bytes of magic, version and total length; the first chunk's length
    // stands at 12, its type at 16 and its data from 20.
    EXPECT_EQ(le32(glb, 4), 2u);             // version
    EXPECT_EQ(le32(glb, 8), glb.size());     // total length
    const uint32_t json_len = le32(glb, 12);
    EXPECT_EQ(glb.substr(16, 4), "JSON");
    ASSERT_LE(20u + json_len, glb.size());
    const std::string json = glb.substr(20, json_len);
    EXPECT_NE(json.find("\"KV-100_1\""), std::string::npos);
    EXPECT_NE(json.find("\"KV-100_2\""), std::string::npos);
    // glTF colours are linear: the display value 0.2 is 0.0331 there, which a
    // viewer shows as 0.2 again.
    const size_t factor = json.find("\"baseColorFactor\":[");
    ASSERT_NE(factor, std::string::npos);
    // The offset 19 skips the key's quotes, colon and opening bracket, so strtod reads the red
    // value of the first colour factor.
    const double red = std::strtod(json.c_str() + factor + 19, nullptr);
    // Inverse sRGB transfer: (0.2 + 0.055) / 1.055 = 0.2417, and 0.2417 to the power 2.4 is about
    // 0.0331.
    EXPECT_NEAR(red, std::pow((0.2 + 0.055) / 1.055, 2.4), 1e-6);
    // Beyond the JSON there must be more than an 8-byte chunk header, so the binary chunk has
    // data.
    EXPECT_GT(glb.size(), 20u + json_len + 8) << "a binary chunk follows";
}

TEST_F(two_parts, StlHoldsBothPlacedBodies) {
    const std::string path = dir.file("part.stl");
    ASSERT_TRUE(api_export_stl(model.get(), path).ok());
    const std::string stl = read_bytes(path);
    ASSERT_GE(stl.size(), 84u);
    // The 80-byte header of a binary STL must not begin with solid, or readers could take the file
    // for a text STL.
    EXPECT_NE(stl.substr(0, 5), "solid") << "a binary file must not look like a text one";
    const uint32_t n = le32(stl, 80);
    EXPECT_GT(n, 12u);
    // A binary STL has an 80-byte header, a 4-byte triangle count and 50 bytes per triangle (12
    // floats of normal and vertices plus 2 attribute bytes); a block alone has 12 triangles, so
    // more means the cylinder is there too.
    ASSERT_EQ(stl.size(), 84u + 50u * n);

    // Bounds of all vertices: the block from 0 and the cylinder about x = 50.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (uint32_t t = 0; t < n; ++t)
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k) {
                // Triangle t starts at 84 + 50t; its 12-byte normal is skipped, then vertex v lies
                // at 12v and coordinate k at 4k within it.
                const float c = lef(stl, 84 + 50 * t + 12 + 12 * v + 4 * k);
                lo[k] = std::min(lo[k], c);
                hi[k] = std::max(hi[k], c);
            }
    EXPECT_NEAR(lo[0], 0, 1e-4);
    // The block spans x 0..10 and the cylinder 47..53, its axis at 50 with radius 3.
    EXPECT_NEAR(hi[0], 53, 1e-4);
    EXPECT_NEAR(lo[1], -3, 1e-2);  // the cylinder's rim, within the tessellation
    EXPECT_NEAR(hi[1], 20, 1e-4);
    // The block is the tallest at 30; the cylinder reaches only 12.
    EXPECT_NEAR(hi[2], 30, 1e-4);
}

TEST_F(two_parts, ExportRefusesWhatItCannotWrite) {
    struct bad_case {
        const char* name;
        std::string path;
        int error;
    };
    const std::vector<bad_case> cases = {
        {"unknown extension", dir.file("part.obj"), KERR_BAD_ARGUMENT},
        {"no extension", dir.file("part"), KERR_BAD_ARGUMENT},
        {"missing folder", dir.file("no/such/part.step"), KERR_FILE},
        {"missing folder glb", dir.file("no/such/part.glb"), KERR_FILE},
        {"missing folder stl", dir.file("no/such/part.stl"), KERR_FILE},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(api_export_file(model.get(), c.path).error_number(), c.error);
    }
    EXPECT_FALSE(api_export_file(nullptr, dir.file("x.step")).ok());
    // An assembly with no sub-models has nothing to write; the export must fail and leave no file
    // at the target path.
    model_ptr empty(make_assembly({}, L"E"));
    EXPECT_FALSE(api_export_step(empty.get(), dir.file("e.step")).ok());
    EXPECT_FALSE(std::filesystem::exists(dir.file("e.step")));
}

TEST_F(two_parts, FailedExportKeepsTheOldFile) {
    const std::string path = dir.file("keep.step");
    std::ofstream(path) << "old";
    // Writing over a folder of the same name as the temporary file fails.
    std::filesystem::create_directory(path + ".part");
    EXPECT_EQ(api_export_step(model.get(), path).error_number(), KERR_FILE);
    EXPECT_EQ(read_bytes(path), "old");
}

TEST(ExportPlacement, ScalesAreWrittenIntoTheGeometry) {
    // A file can only place parts rigidly; a scaled sub-model is written scaled.
    kernel_scope scope;
    scratch_folder dir;
    // A uniform scale of 2 gives 2 x 2 x 2 = 8, scales 1, 2, 3 give 6, and the translation keeps
    // the unit volume of 1.
    model_ptr model(make_assembly({block(0, 0, 0, 1, 1, 1), block(0, 0, 0, 1, 1, 1), block(0, 0, 0, 1, 1, 1)},
                                  L"S", {scale_transf(2), scale_transf(1, 2, 3), translate_transf(SPAvector(4, 0, 0))}));
    const std::string path = dir.file("scaled.step");
    ASSERT_TRUE(api_export_step(model.get(), path).ok());
    std::vector<step_product_info> products;
    ASSERT_TRUE(api_read_step_products(path, products).ok());
    ASSERT_EQ(products.size(), 3u);
    EXPECT_NEAR(products[0].volume, 8, 1e-6);
    EXPECT_NEAR(products[1].volume, 6, 1e-6);
    EXPECT_NEAR(products[2].volume, 1, 1e-6);
}
