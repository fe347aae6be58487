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

#include "PluginInfo.h"
#include "../support/catalog.h"
#include "../support/loaded_plugin.h"
#include "../support/plugin_build.h"

namespace {

struct CatalogRow {
    std::string plugin;
    catalog::Row row;
};

void PrintTo(const CatalogRow& r, std::ostream* os) { *os << r.plugin << " " << r.row.Where(); }

std::vector<std::string> Plugins() {
    return catalog::SplitOn(KELVARA_CATALOG_PLUGINS, ',');
}

std::vector<CatalogRow> Rows() {
    std::vector<CatalogRow> rows;
    for (const std::string& plugin : Plugins())
        for (const catalog::Row& r : catalog::Load(plugin + ".tsv")) rows.push_back({plugin, r});
    return rows;
}

// The building entry point of a plug-in library, loaded once per program.
plugin_build::EntryPoint Entry(const std::string& plugin) {
    static std::map<std::string, plugin_build::EntryPoint> loaded;
    auto it = loaded.find(plugin);
    if (it != loaded.end()) return it->second;
    const std::string path = std::string(KELVARA_PLUGIN_DIR) + "/" + plugin + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    plugin_build::EntryPoint entry = nullptr;
    if (handle) {
        const auto* info =
            static_cast<const kelvara_plugin_info*>(dlsym(handle, KELVARA_PLUGIN_INFO_SYMBOL));
        if (info)
            entry = reinterpret_cast<plugin_build::EntryPoint>(
                dlsym(handle, loaded_plugin::DecoratedEntryName(info->entry_number).c_str()));
    }
    loaded[plugin] = entry;
    return entry;
}

// The arrays a host sends for a row: Type, Order and the dimensions; the
// class, a colour and the row's "ad_..." words as attributes.
plugin_build::Arrays ArraysOf(const catalog::Row& r, const double (&colour)[3]) {
    using plugin_build::Wide;
    plugin_build::Pairs dims = {{L"Type", Wide(r.type)}, {L"Order", Wide(r.order)}}, attrs;
    for (const auto& kv : r.dims)
        (kv.first.rfind("ad_", 0) == 0 ? attrs : dims).emplace_back(Wide(kv.first), Wide(kv.second));
    return plugin_build::Arrays(dims, r.classType, colour, attrs);
}

std::string TestName(const ::testing::TestParamInfo<CatalogRow>& info) {
    std::string name = info.param.plugin + "_" + info.param.row.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.row.line);
}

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
