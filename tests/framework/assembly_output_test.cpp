// Colours and names of the output: what a user sees in the exported STEP file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "API_Support.h"
#include "ModelColour.h"
#include "geometry_test_support.h"

namespace {

// Fixture adding the CAPI_Support whose colour and assembly calls the tests drive.
class AssemblyOutputTest : public GeometryTest {
protected:
    CAPI_Support s_;
};

// Each channel is divided by 255 and clamped to 0..1. So 300 and 1e9 give 1, negatives give 0,
// 51/102/204 give 0.2/0.4/0.8, and NaN gives 0.
TEST_F(AssemblyOutputTest, AttributeColoursAreScaledAndClamped) {
    const struct {
        double r, g, b;
        rgb_color expected;
    } cases[] = {
        {255, 128, 0, rgb_color(1.0, 128 / 255.0, 0.0)},
        {300, 255.5, 1e9, rgb_color(1, 1, 1)},
        {-1, -300, 0, rgb_color(0, 0, 0)},
        {51, 102, 204, rgb_color(0.2, 0.4, 0.8)},
        {std::nan(""), 0, 0, rgb_color(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const rgb_color got = ColourFromAttributes(c.r, c.g, c.b);
        EXPECT_NEAR(got.red, c.expected.red, 1e-12) << c.r;
        EXPECT_NEAR(got.green, c.expected.green, 1e-12) << c.g;
        EXPECT_NEAR(got.blue, c.expected.blue, 1e-12) << c.b;
    }
    // 128/255 is 0.50196..., not rounded to 0.5.
    EXPECT_NEAR(ColourFromAttributes(0, 128, 0).green, 0.50196, 1e-5);
}

// Two bodies are coloured together, grouped under the stem ORD-12, written to STEP and read back.
// Names, volumes and colours must all come through.
TEST_F(AssemblyOutputTest, TwoBodiesKeepTheirNamesAndColourInTheStepFile) {
    ENTITY_LIST bodies;
    BODY* first = Block(SPAposition(0, 0, 0), SPAposition(10, 10, 10));
    BODY* second = nullptr;
    ASSERT_TRUE(s_.api_kvz_solid_cylinder(second, SPAposition(20, 0, 0), SPAposition(20, 0, 30), 2).ok());
    bodies.add(AsEntity(first));
    bodies.add(AsEntity(second));
    const rgb_color colour = ColourFromAttributes(255, 128, 0);
    // The call is expected to return 1. The colour is then read back from the second body to show
    // it reached each body of the list.
    EXPECT_EQ(s_.SetEntitiesColor(bodies, colour), 1);
    rgb_color read;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(second), read));
    EXPECT_EQ(read, colour);

    asm_model* model = nullptr;
    EXPECT_EQ(s_.MakeAssembly(model, bodies, L"ORD-12"), 1);
    ASSERT_NE(model, nullptr);
    // The test takes the returned model into a unique_ptr, so it is freed when the test ends.
    std::unique_ptr<asm_model> owner(model);
    EXPECT_TRUE(model->is_assembly());
    // The top model has no name. Each child is named by the stem, an underscore and its 1-based
    // place in the list, in list order.
    EXPECT_TRUE(model->name().empty());
    ASSERT_EQ(model->refs().size(), 2u);
    EXPECT_EQ(model->refs()[0].model->name(), L"ORD-12_1");
    EXPECT_EQ(model->refs()[1].model->name(), L"ORD-12_2");
    // Children are placed untransformed, where their bodies already are.
    EXPECT_TRUE(model->refs()[0].transform.is_identity());
    ASSERT_EQ(model->refs()[1].model->bodies().size(), 1u);
    // Each child holds exactly the body it was made from, the very same pointer.
    EXPECT_EQ(model->refs()[1].model->bodies()[0], second);

    TempDir dir;
    const std::string file = dir.path() + "/out.step";
    ASSERT_TRUE(api_export_step(model, file).ok());
    std::vector<step_product_info> products;
    ASSERT_TRUE(api_read_step_products(file, products).ok());
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].name, L"ORD-12_1");
    EXPECT_EQ(products[1].name, L"ORD-12_2");
    // Volumes read back: the 10-cube is 1000, and the radius-2 cylinder 30 long is π·4·30 ≈
    // 376.99.
    EXPECT_NEAR(products[0].volume, 1000, 1e-3);
    EXPECT_NEAR(products[1].volume, M_PI * 4 * 30, 1e-3);
    for (const step_product_info& p : products) {
        EXPECT_TRUE(p.has_solid);
        ASSERT_FALSE(p.colours.empty());
        // Every colour entry of each product must be the orange set above.
        for (const rgb_color& c : p.colours) {
            EXPECT_NEAR(c.red, 1.0, 1e-6);
            EXPECT_NEAR(c.green, 128 / 255.0, 1e-6);
            EXPECT_NEAR(c.blue, 0.0, 1e-6);
        }
    }
}

// An empty list still yields an assembly, with no children. An empty stem leaves only the
// separator and index, giving _1 and _2.
TEST_F(AssemblyOutputTest, EmptyListsAndEmptyStems) {
    ENTITY_LIST none;
    asm_model* model = nullptr;
    EXPECT_EQ(s_.MakeAssembly(model, none, L"ORD"), 1);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->refs().empty());
    // Models here are handed back through asm_model::release.
    asm_model::release(model);

    ENTITY_LIST bodies;
    bodies.add(AsEntity(Block(SPAposition(0, 0, 0), SPAposition(1, 1, 1))));
    bodies.add(AsEntity(Block(SPAposition(2, 0, 0), SPAposition(3, 1, 1))));
    EXPECT_EQ(s_.MakeAssembly(model, bodies, L""), 1);
    ASSERT_EQ(model->refs().size(), 2u);
    EXPECT_EQ(model->refs()[0].model->name(), L"_1");
    EXPECT_EQ(model->refs()[1].model->name(), L"_2");
    asm_model::release(model);
}

}  // namespace
