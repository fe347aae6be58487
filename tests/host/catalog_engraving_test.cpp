// The part number cut directly against the general Boolean: the first catalog
// row of every model class of every plug-in is built with engraving on; where
// the build cut its text pockets directly it is built again with every cut
// forced through the Boolean, and the two must agree body for body: valid
// closed solids, the same volume, the same box and the same face colours.
// (One row per class keeps the program affordable; the rows of one class
// share their builder and its engraving call.)
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "catalog_rows.h"
#include "kernel/pockets.hxx"

namespace {

using namespace catalog_rows;

std::vector<CatalogRow> FirstRowOfEveryClass() {
    std::vector<CatalogRow> rows;
    std::set<std::pair<std::string, int>> seen;
    for (const CatalogRow& r : Rows())
        if (seen.insert({r.plugin, r.row.classType}).second) rows.push_back(r);
    return rows;
}

// Face area per colour (a face without its own colour counts with its body's).
std::map<std::tuple<double, double, double>, double> AreaByColour(BODY* body) {
    std::map<std::tuple<double, double, double>, double> areas;
    ENTITY_LIST faces;
    EXPECT_TRUE(api_get_faces(AsEntity(body), faces).ok());
    for (int i = 0; i < faces.count(); ++i) {
        FACE* f = static_cast<FACE*>(faces[i]);
        rgb_color c;
        double area = 0;
        EXPECT_TRUE(api_face_area(f, area).ok());
        const bool coloured = api_rh_get_entity_rgb(AsEntity(f), c);
        areas[coloured ? std::make_tuple(c.red, c.green, c.blue) : std::make_tuple(-1.0, -1.0, -1.0)] += area;
    }
    return areas;
}

// The direct cuts run the standard shape checker on what they make, and the
// bodies below get it in full.
class CatalogEngraving : public ::testing::TestWithParam<CatalogRow> {
protected:
    void SetUp() override { api_set_full_pocket_checks(true); }
    void TearDown() override {
        api_set_direct_pockets(true);
        api_set_full_pocket_checks(false);
    }
};

}  // namespace

TEST_P(CatalogEngraving, DirectPocketsEqualTheBooleanCut) {
    const CatalogRow& c = GetParam();
    const plugin_build::EntryPoint entry = Entry(c.plugin);
    ASSERT_NE(entry, nullptr) << "no entry point in " << KELVARA_PLUGIN_DIR << "/" << c.plugin << ".so";
    const double colour[3] = {51, 102, 204};
    plugin_build::InstallRoot root(true);

    api_set_direct_pockets(true);
    const long cuts_before = api_direct_pocket_cuts();
    const auto direct = plugin_build::Call(entry, ArraysOf(c.row, colour));
    if (api_direct_pocket_cuts() == cuts_before) return;  // every cut was a Boolean: nothing to compare

    api_set_direct_pockets(false);
    const auto general = plugin_build::Call(entry, ArraysOf(c.row, colour));
    api_set_direct_pockets(true);
    EXPECT_EQ(direct->messages, general->messages);
    const std::vector<asm_leaf> a = direct->Leaves(), b = general->Leaves();
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE("body " + std::to_string(k + 1));
        std::string why;
        EXPECT_TRUE(api_check_solid(a[k].body, &why)) << why;
        const double v = plugin_build::VolumeOf(b[k].body);
        EXPECT_NEAR(plugin_build::VolumeOf(a[k].body), v, 1e-6 * std::fabs(v));
        const plugin_build::Box box_a = plugin_build::BoxOf(a[k].body), box_b = plugin_build::BoxOf(b[k].body);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box_a.lo.coordinate(i), box_b.lo.coordinate(i), 1e-6);
            EXPECT_NEAR(box_a.hi.coordinate(i), box_b.hi.coordinate(i), 1e-6);
        }
        const auto areas_a = AreaByColour(a[k].body), areas_b = AreaByColour(b[k].body);
        ASSERT_EQ(areas_a.size(), areas_b.size());
        for (auto ia = areas_a.begin(), ib = areas_b.begin(); ia != areas_a.end(); ++ia, ++ib) {
            EXPECT_EQ(ia->first, ib->first);
            EXPECT_NEAR(ia->second, ib->second, 1e-6 * ib->second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogEngraving, ::testing::ValuesIn(FirstRowOfEveryClass()), TestName);
