// Each plug-in's parameter schema against the plug-in itself, loaded as a host
// loads it: the classes and Type texts of its catalog, every key its intake
// reads from a catalog row, no key it would not read, and the check each
// schema key promises made before building.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ClassSchema.h"
#include "../support/catalog.h"
#include "../support/loaded_plugin.h"

using namespace loaded_plugin;

namespace {

// Each parameter names the library file, the catalog file and the schema path; entry is the number
// DecoratedEntryName turns into the build entry's symbol.
struct Plugin {
    const char* name;
    int entry;
};
// Every test below runs once for each of these seven plug-ins.
const Plugin kPlugins[] = {{"ostrave", 16}, {"morvath", 21}, {"skellan", 17}, {"brondel", 19},
                           {"halvik", 28},  {"quorrin", 24}, {"tessaly", 25}};

// gtest prints the parameter with this in failure output, so a failure shows the plug-in's name
// and not its bytes.
void PrintTo(const Plugin& p, std::ostream* os) { *os << p.name; }

// The plug-in's name "ostrave", for example, gives KELVARA_LIB_DIR + "/ostrave.so".
std::string Library(const Plugin& p) { return std::string(KELVARA_LIB_DIR) + "/" + p.name + ".so"; }

// Linear search returning the first entry with that name, or nullptr if none; the tests use it as
// a yes/no lookup.
const SchemaEntry* Find(const std::vector<SchemaEntry>& list, const std::string& name) {
    for (const auto& e : list)
        if (e.name == name) return &e;
    return nullptr;
}

CString Wide(const std::string& s) { return CString(s.c_str()); }

class SchemaOf : public ::testing::TestWithParam<Plugin> {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at load, so a library with an unresolved symbol fails
        // here rather than mid-test; RTLD_LOCAL keeps one plug-in's symbols out of the next one's
        // lookups.
        handle_ = dlopen(Library(GetParam()).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        // Both symbols are looked up before either is asserted, and an ASSERT failing in SetUp
        // skips the test body, so no test runs with a null entry_ or info_.
        entry_ = reinterpret_cast<EntryFn>(dlsym(handle_, DecoratedEntryName(GetParam().entry).c_str()));
        info_ = static_cast<const kelvara_plugin_info*>(dlsym(handle_, KELVARA_PLUGIN_INFO_SYMBOL));
        ASSERT_NE(entry_, nullptr);
        ASSERT_NE(info_, nullptr);
        std::string why;
        // The schema is read from a path derived from the library's path, and why carries the
        // reader's reason into the failure.
        ASSERT_TRUE(ReadSchema(SchemaPathFor(Library(GetParam()), GetParam().name), schema_, why)) << why;
        rows_ = catalog::Load(std::string(GetParam().name) + ".tsv");
    }
    // The keys of pairs the intake reads (sent and not reported unused).
    std::set<std::string> ReadKeys(const CStringArray& names, const CStringArray& values) const {
        // The set is the names sent minus those the plug-in reports unused, with duplicates
        // collapsed; a negative return from unused_keys fails the test.
        CStringArray unused;
        EXPECT_GE(info_->unused_keys(&names, &values, &unused), 0);
        std::set<std::string> read;
        for (int i = 0; i < names.GetSize(); ++i) read.insert(names.GetAt(i).utf8());
        for (int i = 0; i < unused.GetSize(); ++i) read.erase(unused.GetAt(i).utf8());
        return read;
    }
    static void Dimensions(const catalog::Row& r, CStringArray& names, CStringArray& values) {
        for (const auto& kv : r.dims) {
            // Keys starting "ad_" travel as attributes, not dimensions, so they are left out here;
            // the check test sends them separately.
            if (kv.first.rfind("ad_", 0) == 0) continue;
            names.Add(Wide(kv.first));
            values.Add(Wide(kv.second));
        }
    }
    // Returns the first catalog row of the class, or nullptr when the catalog has none.
    const catalog::Row* FirstRow(int classType) const {
        for (const auto& r : rows_)
            if (r.classType == classType) return &r;
        return nullptr;
    }

    void* handle_ = nullptr;
    EntryFn entry_ = nullptr;
    const kelvara_plugin_info* info_ = nullptr;
    PluginSchema schema_;
    std::vector<catalog::Row> rows_;
};

TEST_P(SchemaOf, NamesTheLibrarysClassesAndEveryCatalogType) {
    std::set<int> classes;
    for (int i = 0; i < info_->class_count; ++i) classes.insert(info_->classes[i].class_type);
    // A schema class the library does not declare fails here.
    for (const auto& kv : schema_) EXPECT_TRUE(classes.count(kv.first)) << "class " << kv.first;
    for (const auto& r : rows_) {
        // This is an ASSERT because schema_[r.classType] below would otherwise insert an empty
        // entry for an unknown class.
        ASSERT_TRUE(schema_.count(r.classType)) << r.Where();
        EXPECT_TRUE(Find(schema_[r.classType].types, r.type)) << r.Where() << ": Type " << r.type;
        for (const auto& kv : r.dims)
            if (kv.first.rfind("ad_", 0) == 0)
                EXPECT_TRUE(Find(schema_[r.classType].attrs, kv.first)) << r.Where() << ": " << kv.first;
    }
}

TEST_P(SchemaOf, ListsEveryKeyTheIntakeReadsFromACatalogRow) {
    for (const auto& r : rows_) {
        CStringArray names, values;
        Dimensions(r, names, values);
        for (const std::string& key : ReadKeys(names, values))
            EXPECT_TRUE(Find(schema_[r.classType].keys, key)) << r.Where() << ": key " << key;
    }
}

TEST_P(SchemaOf, ListsNoKeyTheIntakeWouldLeaveUnread) {
    // Each key added to an example of its class (or sent again) must reach
    // the record under that example's controls, for at least one example: a
    // misspelt key, or a short key listed where only the long one is read,
    // fails.
    for (const auto& kv : schema_) {
        std::vector<const catalog::Row*> rows;
        for (const auto& r : rows_)
            if (r.classType == kv.first) rows.push_back(&r);
        // A class with no catalog row is still tried once, with the key as the only pair.
        if (rows.empty()) rows.push_back(nullptr);
        for (const auto& k : kv.second.keys) {
            bool read = false;
            for (const catalog::Row* row : rows) {
                CStringArray names, values;
                if (row) Dimensions(*row, names, values);
                names.Add(Wide(k.name));
                // A key without an example is sent as "1".
                values.Add(Wide(k.example.empty() ? "1" : k.example));
                // One row where the key is read is enough; later rows cannot undo it.
                read = read || ReadKeys(names, values).count(k.name) > 0;
            }
            EXPECT_TRUE(read) << "class " << kv.first << ": key " << k.name;
        }
    }
}

TEST_P(SchemaOf, EveryCheckItPromisesRefusesBeforeBuilding) {
    // A value on the wrong side of the check: no model, and the message names
    // the key with that value.
    const std::map<std::string, std::pair<std::string, std::string>> spoilt = {
        {"above 0", {"0", "=0 "}},
        {"0 or above", {"-1", "=-1 "}},
        {"0 to below 90", {"90", "=90 "}},
        {"within 10000", {"1e9", "=1e+09 "}},
    };
    for (const auto& kv : schema_) {
        const catalog::Row* row = FirstRow(kv.first);
        for (const auto& k : kv.second.keys) {
            if (k.check.empty()) continue;
            // A check text missing from spoilt stops the test, so every promised check must have a
            // known bad value.
            ASSERT_TRUE(spoilt.count(k.check)) << "class " << kv.first << ": check '" << k.check << "'";
            // The row supplies the other dimensions and the Type, so a class with a check but no
            // catalog row fails.
            ASSERT_NE(row, nullptr) << "class " << kv.first;
            const auto& bad = spoilt.at(k.check);
            Call c;
            Dimensions(*row, c.names, c.values);
            // The bad value is appended after the row's own dimensions, so it follows any value
            // the row gives for the same key.
            c.names.Add(Wide(k.name));
            c.values.Add(Wide(bad.first));
            c.names.Add(L"Type");
            c.values.Add(Wide(row->type));
            // ClassType and the row's "ad_" keys go in as attributes, matching how the pairs and
            // attributes of a host call are split.
            c.attrNames.Add(L"ClassType");
            c.attrValues.Add(Wide(std::to_string(kv.first)));
            for (const auto& d : row->dims)
                if (d.first.rfind("ad_", 0) == 0) {
                    c.attrNames.Add(Wide(d.first));
                    c.attrValues.Add(Wide(d.second));
                }
            c.Run(entry_);
            std::string messages;
            // Messages are joined with spaces, so "D=0 is not above 0;" contains the fragment "D=0
            // ", and the trailing space keeps "L=0" from matching "L=0.5".
            for (int i = 0; i < c.outList.GetSize(); ++i) messages += c.outList.GetAt(i).utf8() + " ";
            EXPECT_EQ(c.model, nullptr) << "class " << kv.first << ": " << k.name << "=" << bad.first;
            EXPECT_NE(messages.find(k.name + bad.second), std::string::npos)
                << "class " << kv.first << ": " << k.name << "=" << bad.first << ": " << messages;
        }
    }
}

// Each instantiated test gets the plug-in's name as its suffix.
INSTANTIATE_TEST_SUITE_P(Plugins, SchemaOf, ::testing::ValuesIn(kPlugins),
                         [](const ::testing::TestParamInfo<Plugin>& i) { return std::string(i.param.name); });

// The schema lists "DRUMO" and "BRE-KS" directly; the other type texts are decided from the class
// names' series codes, where one match gives that class and two or none give 0.
TEST(ClassForType, OneClassKnowsTheType) {
    PluginSchema s;
    s[13].types.push_back({"DRUMO", "", "", "", ""});
    s[7].types.push_back({"BRE-KS", "", "", "", ""});
    const std::vector<std::pair<int, std::string>> names = {
        {1, "CAP_ModelDOMAR"}, {7, "CAP_ModelBREVA"}, {13, "CAP_ModelDRUMO"}, {14, "CAP_ModelDRAVE"}};
    struct Case {
        const char* type;
        int classType;
    };
    const Case cases[] = {
        {"DRUMO", 13}, {"BRE-KS", 7},   // listed in the schema
        {"DOMARS", 1},                  // holds one class's series code
        {"DRUMODRAVE", 0},              // holds two
        {"XYZ", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ClassForType(s, names, c.type, why), c.classType) << c.type;
        // A 0 result must come with a reason in why.
        if (!c.classType) EXPECT_FALSE(why.empty()) << c.type;
    }
}

}  // namespace
