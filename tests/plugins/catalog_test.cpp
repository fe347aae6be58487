// Every library's catalog against the classes the library says it builds:
// each row is of a built class, each built class has a row, and the first row
// of each, built through the entry point as a host builds it, comes back as
// valid closed solids named after its Order text, in the colour asked for, at
// the origin and with no message but the ones its row of plugin_cases.cpp
// names. The full sweeps with the dimensions worked out by hand are the
// plug-ins' own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "plugin_library.h"

using namespace plugin_cases;
using loaded_plugin::Call;
using loaded_plugin::Items;
using loaded_plugin::kUntouched;

namespace {

std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// The classes the description lists as built.
std::set<int> BuiltClasses(const kelvara_plugin_info& info) {
    std::set<int> built;
    for (int i = 0; i < info.class_count; ++i)
        if (info.class_built[i]) built.insert(info.classes[i].class_type);
    return built;
}

// The call a host makes for a catalog row, in the colour 255, 128, 0: words
// whose key starts with "ad_" are attributes.
void FillFromRow(Call& call, const catalog::Row& r) {
    call.names.Add(L"Type");
    call.values.Add(Wide(r.type).c_str());
    call.names.Add(L"Order");
    call.values.Add(Wide(r.order).c_str());
    for (const auto& [key, value] : r.dims) {
        CStringArray& names = key.rfind("ad_", 0) == 0 ? call.attrNames : call.names;
        CStringArray& values = key.rfind("ad_", 0) == 0 ? call.attrValues : call.values;
        names.Add(Wide(key).c_str());
        values.Add(Wide(value).c_str());
    }
    const std::wstring classType = std::to_wstring(r.classType);
    const std::pair<const wchar_t*, std::wstring> attrs[] = {
        {L"ClassType", classType}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"}, {L"ad_ColorB", L"0"}};
    for (const auto& [key, value] : attrs) {
        call.attrNames.Add(key);
        call.attrValues.Add(value.c_str());
    }
}

// The messages a catalog row of the given Type leaves: none but the
// row's known ones.
std::vector<std::wstring> MessagesOf(const PluginCase& p, const std::string& type) {
    for (const KnownMessages& k : p.knownMessages)
        if (type == k.type) return std::vector<std::wstring>(k.count, k.message);
    return {};
}

}  // namespace

using CatalogOfBuiltClasses = PluginTest;
KELVARA_PLUGIN_ROWS(CatalogOfBuiltClasses);

TEST_P(CatalogOfBuiltClasses, EveryRowNamesABuiltClass) {
    ASSERT_NE(lib_.info, nullptr);
    // Every plug-in of this project says which classes it builds.
    ASSERT_TRUE(SaysWhatItBuilds(lib_.info)) << P().name << " does not say which classes it builds";
    const std::set<int> built = BuiltClasses(*lib_.info);
    for (const catalog::Row& r : catalog::Load(P().catalog))
        EXPECT_TRUE(built.count(r.classType)) << r.Where() << ": class " << r.classType << " is not built";
}

TEST_P(CatalogOfBuiltClasses, FirstRowOfEachBuiltClassComesBackAsNamedSolids) {
    ASSERT_NE(lib_.entry, nullptr);
    ASSERT_NE(lib_.info, nullptr);
    ASSERT_TRUE(SaysWhatItBuilds(lib_.info)) << P().name << " does not say which classes it builds";
    const std::set<int> built = BuiltClasses(*lib_.info);
    std::set<int> done;
    plugin_build::InstallRoot root(false);
    for (const catalog::Row& r : catalog::Load(P().catalog)) {
        if (!built.count(r.classType) || !done.insert(r.classType).second) continue;
        SCOPED_TRACE(r.Where());
        Call call;
        FillFromRow(call, r);
        call.Run(lib_.entry);
        ASSERT_NE(call.model, kUntouched);
        ASSERT_NE(call.model, nullptr) << (call.outList.GetSize() ? call.outList.GetAt(0).utf8() : "");
        EXPECT_EQ(Items(call.outList), MessagesOf(P(), r.type));
        EXPECT_EQ(call.pos.x(), 0);
        EXPECT_EQ(call.pos.y(), 0);
        EXPECT_EQ(call.pos.z(), 0);
        const std::vector<asm_leaf> leaves = asm_flatten(call.model);
        ASSERT_FALSE(leaves.empty());
        for (size_t i = 0; i < leaves.size(); ++i) {
            SCOPED_TRACE("body " + std::to_string(i + 1));
            EXPECT_EQ(leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
            std::string why;
            EXPECT_TRUE(api_check_solid(leaves[i].body, &why)) << why;
            rgb_color c;
            ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[i].body), c));
            EXPECT_NEAR(c.red, 1.0, 1e-9);
            EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
            EXPECT_NEAR(c.blue, 0.0, 1e-9);
        }
    }
    EXPECT_EQ(done, built) << "a built class without a catalog row";
}
