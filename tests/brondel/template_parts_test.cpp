// The hot-runner parts handed out from their template files (the sample
// install root's Brondel templates): the file chosen by Type and L, the
// nozzle body trimmed to L + null2, the part number on the right body, and
// every body of the file in the file's order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "part_build.h"

using namespace brondel_test;

namespace {

std::vector<double> Volumes(const Built& b) {
    std::vector<double> v;
    for (const asm_leaf& l : b.leaves) v.push_back(VolumeOf(l.body));
    return v;
}

}  // namespace

TEST(BrondelTemplateParts, FileByTypeAndLength) {
    // Each file tells itself by its first body's top: the locating ring of
    // Cv_INY-EIn ends at 16 + n, the head of Cv_INI-SIKn at 8 + n.
    struct Case {
        const char* type;
        double L;
        size_t bodies;
        double top;
    };
    const Case cases[] = {
        {"INY-EI", 47, 4, 17}, {"INY-EI", 47.5, 4, 18}, {"INY-EI", 70, 4, 19}, {"INY-EI", 89, 4, 19},
        {"INY-EI", 90, 4, 20}, {"INI-SIK", 30, 2, 9},   {"INI-SIK", 50, 2, 10}, {"INI-SIK", 70, 2, 11},
        {"INI-SIK", 71, 2, 12}, {"INW-SIK", 30, 2, 8},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " L=" + std::to_string(c.L));
        const Built b = BuildPart(18, c.type, "T", {{"L", std::to_string(c.L)}, {"null2", "5"}, {"D", "12"}});
        ASSERT_EQ(b.leaves.size(), c.bodies) << b.rec.Message.utf8();
        EXPECT_NEAR(BoxOf(b.leaves[0].body).hi.z(), c.top, 1e-6);
        for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
        // The nozzle body cut off at -L - null2.
        if (c.bodies == 4) EXPECT_NEAR(BoxOf(b.leaves[3].body).lo.z(), -c.L - 5, 1e-6);
    }
    // INF-FU takes the manifold of INF-FZ: the bar reaches x = 100.
    for (const char* type : {"INF-FZ", "INF-FU"}) {
        const Built b = BuildPart(18, type, "INF", {});
        ASSERT_EQ(b.leaves.size(), 2u) << type << b.rec.Message.utf8();
        EXPECT_NEAR(BoxOf(b.leaves[0].body).hi.x(), 100, 1e-6) << type;
    }
}

TEST(BrondelTemplateParts, UnknownTypeOrMissingFile) {
    InstallRoot root(false);
    const Built b = BuildPart(18, "INX-EI", "X", {{"L", "50"}});
    EXPECT_EQ(b.model, nullptr);
    EXPECT_NE(b.rec.Message.utf8().find("INX-EI names no hot-runner template"), std::string::npos)
        << b.rec.Message.utf8();
    plugin_build::RootSwitch none("/nonexistent-kelvara-root");
    const Built m = BuildPart(18, "R-KZ2", "R", {});
    EXPECT_EQ(m.model, nullptr);
    EXPECT_NE(m.rec.Message.utf8().find("Cv_R-KZ2.stp is not installed"), std::string::npos) << m.rec.Message.utf8();
}

TEST(BrondelTemplateParts, MarkedBodyOfEachType) {
    // With marking on only the marked body loses a little; the others are
    // as the file has them.
    struct Case {
        const char* type;
        Pairs dims;
        size_t marked;  // 0-based
    };
    const Case cases[] = {
        {"INY-EI", {{"L", "60"}, {"null2", "5"}}, 3},
        {"INI-SIK", {{"L", "50"}, {"D1", "12"}}, 0},
        {"INW-SIK", {{"L", "40"}, {"D1", "-1"}, {"D", "12"}}, 0},
        {"INI-SIK", {{"L", "40"}, {"D", "12"}}, 0},
        {"INF-FU", {}, 0},
        {"R-KZ2", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<double> plain, marked;
        {
            InstallRoot root(false);
            const Built b = BuildPart(18, c.type, "HR-12", c.dims);
            ASSERT_GT(b.leaves.size(), c.marked) << b.rec.Message.utf8();
            plain = Volumes(b);
        }
        InstallRoot root(true);
        const Built b = BuildPart(18, c.type, "HR-12", c.dims);
        ASSERT_EQ(b.leaves.size(), plain.size()) << b.rec.Message.utf8();
        for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
        marked = Volumes(b);
        for (size_t i = 0; i < plain.size(); ++i) {
            if (i == c.marked) {
                EXPECT_LT(marked[i], plain[i] - 1e-3) << i;
                EXPECT_GT(marked[i], 0.99 * plain[i]) << i;
            } else {
                EXPECT_NEAR(marked[i], plain[i], 1e-9 * plain[i]) << i;
            }
        }
    }
}

TEST(BrondelTemplateParts, NozzleFileWithoutItsFourthBody) {
    // A Cv_INY-EI1 holding three bodies: all three come out, nothing is
    // trimmed or marked.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kelvara-brondel-3body-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(KELVARA_SAMPLE_ROOT, dir, fs::copy_options::recursive);
    fs::path folder;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename() == "Cv_INY-EI-3BODY.stp") folder = e.path().parent_path();
    ASSERT_FALSE(folder.empty());
    fs::copy_file(folder / "Cv_INY-EI-3BODY.stp", folder / "Cv_INY-EI1.stp", fs::copy_options::overwrite_existing);
    std::vector<double> full;
    {
        InstallRoot sample(false);
        full = Volumes(BuildPart(18, "INY-EI", "HR", {{"L", "40"}, {"null2", "5"}}));
    }
    {
        plugin_build::RootSwitch root(dir.string());  // engraving on, as the sample root
        const Built b = BuildPart(18, "INY-EI", "HR", {{"L", "40"}, {"null2", "5"}});
        ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
        ASSERT_EQ(full.size(), 4u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(IsValidSolid(b.leaves[i].body));
            EXPECT_NEAR(VolumeOf(b.leaves[i].body), full[i], 1e-9 * full[i]) << i;
        }
    }
    fs::remove_all(dir);
}

TEST(BrondelTemplateParts, EveryCatalogRow) {
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 18) continue;
        SCOPED_TRACE(r.Where());
        InstallRoot root(true);
        const Built b = BuildRow(r);
        ASSERT_GE(b.leaves.size(), 2u) << b.rec.Message.utf8();
        EXPECT_EQ(b.rec.Message.utf8(), "");
        for (size_t i = 0; i < b.leaves.size(); ++i) {
            EXPECT_EQ(b.leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
            EXPECT_TRUE(IsValidSolid(b.leaves[i].body));
        }
        if (r.type == "INY-EI") EXPECT_NEAR(BoxOf(b.leaves[3].body).lo.z(), -r.Get("L") - r.Get("null2"), 1e-6);
    }
}
