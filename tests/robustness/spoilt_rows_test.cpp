// Catalog examples with a dimension spoilt that once came back as a model
// holding a broken or empty body. Each call must pass the checks of any call
// (entry_call.h: a returned model holds only valid closed solids); a call
// that returns no model says why. Each program takes the rows of its own
// plug-in's catalog; they are built without part-number engraving.
#include <gtest/gtest.h>

#include <cctype>

#include "install_roots.h"
#include "perturbation.h"

using namespace robust;

#ifndef KELVARA_ROBUST_CATALOG
#define KELVARA_ROBUST_CATALOG "ostrave.tsv"
#endif

namespace {

struct SpoiltRow {
    const char* catalog;
    const char* order;  // the catalog row, by its Order text
    std::vector<std::pair<std::string, std::string>> changes;  // sent too when the row lacks the key
    bool builds = false;  // a part must come back (the fault was mended where it arose)
};

const SpoiltRow kRows[] = {
    // The KC flat on a head shorter than the flat (T below 0.1 is read as
    // 4), or on no head at all (H below 0.001 is read as D).
    {"morvath.tsv", "BHGQ16-50-CC-KC", {{"L", "20"}}, true},
    {"morvath.tsv", "BHEU16-50-KC", {{"H", "0"}}, true},
    {"morvath.tsv", "BHEU16-50-KC", {{"T", "0"}}, true},
    // Dimensions that leave no body, an empty one or one the shape checker
    // faults: no model, and a message why.
    {"morvath.tsv", "BHGZ13-50-KC", {{"P", "0.001"}}},
    {"ostrave.tsv", "DUNTA8-60-40", {{"L", "0"}}},
    {"ostrave.tsv", "DUNTA8-60-40", {{"W", "0"}}},
    {"ostrave.tsv", "DUNTA8-60-40", {{"T", "0"}}},
    {"ostrave.tsv", "DUNTA10-80-50", {{"G", "0"}}},
    {"ostrave.tsv", "DUNTA10-80-50", {{"G", "0.001"}}},
    {"ostrave.tsv", "DUNVO8-70-40", {{"L", "0"}}},
    {"ostrave.tsv", "DUNVO8-70-40", {{"W", "0"}}},
    {"ostrave.tsv", "DUNVO10-90-50", {{"G", "0"}}},
    {"ostrave.tsv", "DOMAR-10-80", {{"H", "0"}}},
    {"ostrave.tsv", "DOMAR-10-80-FLAT", {{"T", "0"}}},
    {"ostrave.tsv", "DOMAR-10-80-KAC", {{"L", "0.001"}}},
    {"ostrave.tsv", "DELVOZS-10-80-N8", {{"H", "0"}}},
    {"ostrave.tsv", "DOBRA60-15", {{"W", "0.0001"}, {"L", "0.0001"}, {"T", "0.0001"}}},
    {"quorrin.tsv", "WIRAN25-16-60-SOF20", {{"L", "0.001"}}},
};

std::vector<SpoiltRow> RowsOfThisCatalog() {
    std::vector<SpoiltRow> out;
    for (const SpoiltRow& r : kRows)
        if (std::string(r.catalog) == KELVARA_ROBUST_CATALOG) out.push_back(r);
    return out;
}

std::string Describe(const SpoiltRow& r) {
    std::string s = r.order;
    for (const auto& kv : r.changes) s += " " + kv.first + "=" + kv.second;
    return s;
}

void PrintTo(const SpoiltRow& r, std::ostream* os) { *os << Describe(r); }

class SpoiltRowCall : public ::testing::TestWithParam<SpoiltRow> {};

TEST_P(SpoiltRowCall, GivesValidSolidsOrNoModelAndWhy) {
    const SpoiltRow& spoilt = GetParam();
    const catalog::Row* found = nullptr;
    const std::vector<catalog::Row> rows = catalog::Load(spoilt.catalog);
    for (const catalog::Row& row : rows)
        if (row.order == spoilt.order) found = &row;
    ASSERT_NE(found, nullptr) << spoilt.order << " is not in " << spoilt.catalog;
    catalog::Row changed = *found;
    for (const auto& change : spoilt.changes) {
        bool sent = false;
        for (auto& kv : changed.dims)
            if (kv.first == change.first) kv.second = change.second, sent = true;
        if (!sent) changed.dims.push_back(change);
    }
    TheRoots().Engrave(false);
    const EntryResult r = CallEntry(FromRow(changed));
    EXPECT_EQ(r.fault, "");
    if (!r.hadModel) EXPECT_FALSE(r.messages.empty()) << "no model and no word why";
    if (spoilt.builds) EXPECT_TRUE(r.hadModel) << "no model: " << Narrow(r.messages.empty() ? L"" : r.messages[0]);
}

INSTANTIATE_TEST_SUITE_P(Catalog, SpoiltRowCall, ::testing::ValuesIn(RowsOfThisCatalog()),
                         [](const ::testing::TestParamInfo<SpoiltRow>& info) {
                             std::string name = Describe(info.param);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SpoiltRowCall);

}  // namespace
