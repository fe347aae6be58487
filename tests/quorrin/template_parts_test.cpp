// Template parts checked as a user would: the bodies read from the sample
// templates, the pin added to one, the part number cut where each class and
// Type puts it (which proves the sample files), and templates that are
// missing, named by no Type or spoilt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

namespace fs = std::filesystem;

std::string Text(const std::wstring& w) { return CString(w).utf8(); }

Request Typed(int classType, const wchar_t* type, std::initializer_list<std::pair<const char*, double>> dims = {}) {
    Request q = Part(classType, dims);
    q.Set(std::wstring(L"Type"), std::wstring(type));
    q.Set(std::wstring(L"Order"), std::wstring(L"Q-7"));
    return q;
}

// A copy of the sample root (engraving on or off) whose Quorrin templates
// are replaced by the test variants of the same names, or removed.
class AlteredRoot {
public:
    enum What { variants, noTemplates };
    AlteredRoot(What what, bool engrave)
        : dir_(fs::temp_directory_path() /
               ("kelvara-quorrin-" + std::to_string(::getpid()) + "-" + std::to_string(what) +
                (engrave ? "-on" : "-off"))) {
        fs::remove_all(dir_);
        fs::copy(KELVARA_SAMPLE_ROOT, dir_, fs::copy_options::recursive);
        const fs::path folder = dir_ / "Preview_JAP" / "template";
        if (what == variants)
            for (const auto& f : fs::directory_iterator(folder / "QuorrinVariants"))
                fs::copy_file(f.path(), folder / "Quorrin" / f.path().filename(),
                              fs::copy_options::overwrite_existing);
        else
            fs::remove_all(folder / "Quorrin");
        if (!engrave)
            std::ofstream(dir_ / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc) << "[Setting]\r\nPartNumber=0\r\n";
    }
    ~AlteredRoot() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path() const { return dir_.string(); }

private:
    fs::path dir_;
};

// Volumes of the bodies, in order.
std::vector<double> Volumes(const Result& r) {
    std::vector<double> v;
    for (const auto& leaf : r.Leaves()) v.push_back(VolumeOf(leaf.body));
    return v;
}

}  // namespace

// Worked out from the sample files: the half-round pin 16 across and 30
// long with its nose 4 across and 4 long (pi 64 * 30 / 2 + pi 4 * 4); the
// XPRICO base 20 x 20 x 40 with the pin 10 across over its stem from 40 to
// L + 40 = 100; the XPOLD 25 block 20 x 40 x 30 and its two pins 5 across
// and 25 high.
TEST(QuorrinTemplates, BodiesWorkedOutByHand) {
    struct Case {
        const char* what;
        Request q;
        std::vector<double> volumes;
    };
    const double halfRound = kPi * (64 * 30 / 2.0 + 4 * 4);
    const double washer = kPi * (36 - 9) * 3;
    const double pin = kPi * 6.25 * 25;
    const Case cases[] = {
        {"XOMBER", Typed(34, L"XOMBER"), {halfRound}},
        {"XAVEL", Typed(35, L"XAVEL"), {halfRound, washer}},
        {"XBORA, its hole 2 across and 4 deep in the flat", Typed(36, L"XBORA"), {halfRound - kPi * 4}},
        {"XPRICO", Typed(37, L"XPRICO", {{"L", 60}}), {16000 + kPi * 25 * 60}},
        {"XPRIVA", Typed(38, L"XPRIVA"), {4000, 44 * 10 * 16}},
        {"XPOLD 25", Typed(39, L"XPOLD", {{"A", 25}, {"C", 20}, {"E", 30}, {"G", 40}}), {24000, pin, pin}},
        {"XUNMO", Typed(39, L"XUNMO"), {25 * 15 * 5, 25 * 10 * 20}},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), c.volumes.size()) << c.what;
        for (size_t i = 0; i < leaves.size(); ++i) {
            EXPECT_EQ(leaves[i].name, L"Q-7_" + std::to_wstring(i + 1)) << c.what;
            EXPECT_TRUE(plugin_build::IsValidSolid(leaves[i].body)) << c.what << " body " << i + 1;
            EXPECT_NEAR(VolumeOf(leaves[i].body), c.volumes[i], 1e-6 * c.volumes[i]) << c.what << " body " << i + 1;
        }
    }
}

// The turns: XPRICO's stem along +x to the pin's end at L + 40; XPOLD's
// block turned 3 pi/2 about z, so its width C lies across y and its length G
// along x; XTOHA's shank along +x.
TEST(QuorrinTemplates, TemplatesTurnedIntoPlace) {
    struct Case {
        const char* what;
        Request q;
        SPAposition lo, hi;
    };
    const Case cases[] = {
        {"XPRICO", Typed(37, L"XPRICO", {{"L", 60}}), {0, -10, -10}, {100, 10, 10}},
        {"XPOLD 37.5", Typed(39, L"XPOLD", {{"A", 37.5}, {"C", 30}, {"E", 45}, {"G", 60}}), {0, -15, 0}, {60, 15, 45}},
        {"XTOHA", Typed(39, L"XTOHA"), {0, -8, -8}, {20, 8, 8}},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const auto leaves = built->Leaves();
        ASSERT_FALSE(leaves.empty()) << c.what;
        const Box box = BoxOf(leaves[0].body);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box.lo.coordinate(i), c.lo.coordinate(i), 1e-4) << c.what << " axis " << i;
            EXPECT_NEAR(box.hi.coordinate(i), c.hi.coordinate(i), 1e-4) << c.what << " axis " << i;
        }
    }
}

// Engraving on: the body the class or Type names loses a small positive
// volume and stays a valid closed solid, the others are untouched. The text
// lands on the face each sample file offers, so this checks the files too.
TEST(QuorrinTemplates, EachMarkedBodyLosesItsText) {
    struct Case {
        Request q;
        size_t marked;  // from 1
    };
    const Case cases[] = {
        {Typed(34, L"XOMBER"), 1},
        {Typed(35, L"XAVEL"), 1},
        {Typed(36, L"XBORA"), 1},
        {Typed(37, L"XPRICO", {{"L", 60}}), 1},
        {Typed(38, L"XPRIVA"), 2},
        {Typed(39, L"XPOLD", {{"A", 20}, {"C", 16}, {"E", 24}, {"G", 32}}), 1},
        {Typed(39, L"XPOLD", {{"A", 25}, {"C", 20}, {"E", 30}, {"G", 40}}), 1},
        {Typed(39, L"XPOLD", {{"A", 37.5}, {"C", 30}, {"E", 45}, {"G", 60}}), 1},
        {Typed(39, L"XPOLD", {{"A", 50}, {"C", 40}, {"E", 60}, {"G", 80}}), 1},
        {Typed(39, L"XUNMO"), 2},
        {Typed(39, L"XUNDA-T"), 1},
        {Typed(39, L"XUNMO-B"), 1},
        {Typed(39, L"XUNMO-F"), 1},
        {Typed(39, L"XUNRI"), 1},
        {Typed(39, L"XPRICO"), 1},
        {Typed(39, L"XPRIRA"), 1},
        {Typed(39, L"XUNRI-B"), 1},
        {Typed(39, L"XUNRI-F"), 1},
        {Typed(39, L"XUNDA"), 1},
        {Typed(39, L"XUNDA-K"), 1},
        {Typed(39, L"WARGEL"), 1},
        {Typed(39, L"WARGELI"), 1},
        {Typed(39, L"XTONE"), 1},
        {Typed(39, L"XTOHA"), 1},
    };
    for (const Case& c : cases) {
        const std::string what = Text(c.q.pairs[0].second) + " class " + std::to_string(c.q.classType);
        const auto off = BuildWithoutEngraving(c.q);
        const auto on = Build(c.q);
        EXPECT_TRUE(on->messages.empty()) << what << ": " << Text(on->messages[0]);
        const std::vector<double> plain = Volumes(*off), marked = Volumes(*on);
        ASSERT_EQ(plain.size(), marked.size()) << what;
        ASSERT_GE(plain.size(), c.marked) << what;
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_TRUE(plugin_build::IsValidSolid(on->Leaves()[i].body)) << what << " body " << i + 1;
            if (i + 1 == c.marked) {
                EXPECT_GT(plain[i] - marked[i], 1e-3) << what << ": no text cut";
                EXPECT_LT(plain[i] - marked[i], 20) << what;
            } else {
                EXPECT_NEAR(plain[i], marked[i], 1e-9) << what << " body " << i + 1;
            }
        }
    }
}

// XPRICO with L = 60: the text, 8 across on the pin 10, is centred on
// L/2 + 35 = 65 and at most 48 long.
TEST(QuorrinTemplates, AddedPinTakesTheText) {
    const Request q = Typed(37, L"XPRICO", {{"L", 60}});
    const auto off = BuildWithoutEngraving(q);
    const auto on = Build(q);
    ASSERT_NE(off->Body(), nullptr);
    ASSERT_NE(on->Body(), nullptr);
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(off->Body(), removed).ok());
    ASSERT_TRUE(api_copy_body(on->Body(), kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    ASSERT_GT(VolumeOf(removed), 1e-3);
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.x(), 65 - 24 - 1e-3);
    EXPECT_LE(where.hi.x(), 65 + 24 + 1e-3);
    EXPECT_NEAR(where.MidX(), 65, 0.5);
}

// XODAL machines no alteration and says nothing of it.
TEST(QuorrinTemplates, AlterationOnXodalMachinesNothing) {
    const Request plain = Typed(39, L"XUNDA");
    const Request altered = Typed(39, L"XUNDA", {{"AVC", 1}, {"D", 10}, {"L", 20}});
    const auto a = BuildWithoutEngraving(plain);
    const auto b = BuildWithoutEngraving(altered);
    EXPECT_TRUE(b->messages.empty()) << Text(b->messages[0]);
    ASSERT_NE(b->Body(), nullptr);
    EXPECT_NEAR(VolumeOf(b->Body()), VolumeOf(a->Body()), 1e-9);
}

TEST(QuorrinTemplates, TemplatesThatCannotBeReadAreRefused) {
    struct Case {
        Request q;
        const wchar_t* message;
    };
    const Case cases[] = {
        {Typed(39, L"XPOLD", {{"A", 30}, {"C", 20}, {"E", 30}, {"G", 40}}),
         L"ELC_ModelXODAL: the XPOLD size A=30 names no template (20, 25, 37.5 or 50)"},
        {Typed(39, L"XUNDAB"), L"ELC_ModelXODAL: the Type \"XUNDAB\" names no template"},
        {Typed(39, L"XUNDA-KB"), L"ELC_ModelXODAL: the Type \"XUNDA-KB\" names no template"},
        {Typed(39, L"xunda"), L"ELC_ModelXODAL: the Type \"xunda\" names no template"},
        {Typed(39, L""), L"ELC_ModelXODAL: the Type \"\" names no template"},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        EXPECT_EQ(built->model, nullptr);
        EXPECT_EQ(built->messages, std::vector<std::wstring>{c.message});
    }
    // Without the plug-in's template folder every template part says which
    // file it missed.
    AlteredRoot missing(AlteredRoot::noTemplates, false);
    RootSwitch root(missing.Path());
    const std::pair<Request, const wchar_t*> absent[] = {
        {Typed(34, L"XOMBER"), L"ELC_ModelXOMBER: the template Cv_XOMBER.stp is not installed or holds no solid"},
        {Typed(35, L"XAVEL"), L"ELC_ModelXAVEL: the template Cv_XAVEL.stp is not installed or holds no solid"},
        {Typed(37, L"XPRICO", {{"L", 60}}),
         L"ELC_ModelXPRICO: the template Cv_XPRICO.stp is not installed or holds no solid"},
        {Typed(39, L"XUNMO"), L"ELC_ModelXODAL: the template Cv_xunmo.stp is not installed or holds no solid"},
    };
    for (const auto& [q, message] : absent) {
        const auto built = plugin_build::Call(CreateACISMold24_JAP, q.ArraysOf());
        EXPECT_EQ(built->model, nullptr);
        EXPECT_EQ(built->messages, std::vector<std::wstring>{message});
    }
}

// A loose wire last in the XOMBER file is left out of the united body; a
// one-body XPRIVA file goes out unmarked, engraving on.
TEST(QuorrinTemplates, SpoiltFilesStillGiveTheirPart) {
    AlteredRoot spoilt(AlteredRoot::variants, true);
    RootSwitch root(spoilt.Path());
    const auto xomber = plugin_build::Call(CreateACISMold24_JAP, Typed(34, L"XOMBER").ArraysOf());
    ASSERT_NE(xomber->Body(), nullptr);
    EXPECT_TRUE(xomber->messages.empty()) << Text(xomber->messages[0]);
    EXPECT_TRUE(plugin_build::IsValidSolid(xomber->Body()));
    const double halfRound = kPi * (64 * 30 / 2.0 + 4 * 4);
    EXPECT_GT(halfRound - VolumeOf(xomber->Body()), 1e-3);  // marked
    EXPECT_LT(halfRound - VolumeOf(xomber->Body()), 20);

    const auto xpriva = plugin_build::Call(CreateACISMold24_JAP, Typed(38, L"XPRIVA").ArraysOf());
    ASSERT_NE(xpriva->Body(), nullptr);
    EXPECT_TRUE(xpriva->messages.empty()) << Text(xpriva->messages[0]);
    EXPECT_NEAR(VolumeOf(xpriva->Body()), 4000, 1e-6);
}
