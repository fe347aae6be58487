// Every catalog row of every plug-in, built as a host builds it (engraving
// off) and written to STEP as kelvara writes it: reading the file back finds
// one product per body, named after the part number and the body's place in
// the list, with the body's colour and its volume.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "catalog_rows.h"

namespace {

using namespace catalog_rows;

class CatalogStep : public ::testing::TestWithParam<CatalogRow> {};

}  // namespace

TEST_P(CatalogStep, NamesAndColoursEveryBody) {
    const CatalogRow& c = GetParam();
    const plugin_build::EntryPoint entry = Entry(c.plugin);
    ASSERT_NE(entry, nullptr) << "no entry point in " << KELVARA_PLUGIN_DIR << "/" << c.plugin << ".so";

    const double colour[3] = {51, 102, 204};
    plugin_build::InstallRoot root(false);
    const auto built = plugin_build::Call(entry, ArraysOf(c.row, colour));
    ASSERT_NE(built->model, nullptr);
    const std::vector<asm_leaf> leaves = built->Leaves();
    ASSERT_FALSE(leaves.empty());

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("kelvara-catalog-step-" + std::to_string(::getpid()) + ".step");
    const outcome written = api_export_step(built->model, file.string());
    ASSERT_TRUE(written.ok()) << written.text();
    std::vector<step_product_info> products;
    const outcome read = api_read_step_products(file.string(), products);
    std::remove(file.c_str());
    ASSERT_TRUE(read.ok()) << read.text();

    ASSERT_EQ(products.size(), leaves.size());
    for (size_t k = 0; k < leaves.size(); ++k) {
        SCOPED_TRACE("body " + std::to_string(k + 1));
        const step_product_info& p = products[k];
        EXPECT_EQ(CString(p.name).utf8(), c.row.order + "_" + std::to_string(k + 1));
        EXPECT_TRUE(p.has_solid);
        double volume = 0, area = 0;
        ASSERT_TRUE(api_mass_props(leaves[k].body, volume, area).ok());
        EXPECT_NEAR(p.volume, volume, 1e-6 * std::fabs(volume));
        ASSERT_FALSE(p.colours.empty()) << "no colour written";
        rgb_color body;
        ASSERT_TRUE(api_rh_get_entity_rgb(leaves[k].body, body));
        EXPECT_NEAR(p.colours[0].red, body.red, 1e-6);
        EXPECT_NEAR(p.colours[0].green, body.green, 1e-6);
        EXPECT_NEAR(p.colours[0].blue, body.blue, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogStep, ::testing::ValuesIn(Rows()), TestName);
