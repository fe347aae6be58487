// The template-end heaters beyond the catalog sweep: which lead end file the
// ordered size and lead kind name, what is refused and why, the sheath built
// to the ordered length, and the stretch of a body at a slice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "HalvikSeries.h"
#include "halvik_build.h"
#include "../framework/cstring_print.h"

using namespace halvik;

namespace {

// Returns a factory that makes a fresh Model on each call, so every case starts from its own
// default record.
template <class Model>
std::function<std::unique_ptr<HC_TemplateHeater>()> Make() {
    return [] { return std::make_unique<Model>(); };
}

// One case pairs the series model with the record values Type, D, M4 and G4 and the file stem that
// Stem must return.
struct StemCase {
    std::function<std::unique_ptr<HC_TemplateHeater>()> make;
    const wchar_t* type;
    double D, M4, G4;
    const wchar_t* stem;  // "" when the size names no file
};

}  // namespace

// For RUGIO at D=10, Stem gives Cv_RUGIO2 with neither lead key, 6 with M4, 10 with G4 and no file
// with both. M4 and G4 at 0 give the same stem as -1 here, but for GRGI, M4=0 gives Cv_G-RGI3. The
// band edge at 8 is inclusive: 8 gives 1 and 8.01 gives 2. The stem does not always repeat Type
// (RKGIO gives Cv_RZGIO3).
TEST(HalvikLeadEnd, FileNamedBySeriesDiameterAndLeadKind) {
    const StemCase cases[] = {
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 10, -1, -1, L"Cv_RUGIO2"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 10, 1, -1, L"Cv_RUGIO6"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 10, -1, 1, L"Cv_RUGIO10"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 10, 1, 1, L""},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 10, 0, 0, L"Cv_RUGIO2"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 8, -1, -1, L"Cv_RUGIO1"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 8.01, -1, -1, L"Cv_RUGIO2"},
        {Make<CHC_ModelRUGIO>(), L"RUGIO", 12.5, -1, 1, L"Cv_RUGIO12"},
        {Make<CHC_ModelRUGIO>(), L"G-RUGIO", 12, -1, 1, L"Cv_G-RUGIO8"},
        {Make<CHC_ModelRUGIO>(), L"G-RFKUGIO", 8.1, -1, -1, L"Cv_G-RFKUGIO1"},
        {Make<CHC_ModelRUGIO>(), L"G-RGIU", 8.2, -1, -1, L"Cv_G-RGIU2"},
        {Make<CHC_ModelRUGIM>(), L"G-RZUGIM", 13, 1, -1, L"Cv_G-RUGIM6"},
        {Make<CHC_ModelRUGIE>(), L"RUGIE", 13, -1, -1, L""},
        {Make<CHC_ModelRUGIE>(), L"RUGIE", 12, 1, -1, L"Cv_RUGIE6"},
        {Make<CHC_ModelRUGIE>(), L"G-RUGIE", 6.6, -1, 1, L"Cv_G-RUGIE9"},
        {Make<CHC_ModelRUGIE>(), L"G-RFKUGIE", 7, -1, -1, L"Cv_G-RFKUGIE2"},
        {Make<CHC_ModelRNGIE>(), L"RNGIE", 9, -1, 1, L"Cv_RNGIE8"},
        {Make<CHC_ModelRJGIE>(), L"RJGIE", 10, 1, -1, L"Cv_RJGIE5"},
        {Make<CHC_ModelRJGIG>(), L"RJGIG", 16, -1, -1, L"Cv_RJGIG4"},
        {Make<CHC_ModelRGIU>(), L"RGIU", 10, -1, 1, L"Cv_RGIU2"},
        {Make<CHC_ModelRWGI>(), L"RWGI", 6.5, -1, -1, L"Cv_RWGI1"},
        {Make<CHC_ModelRWGI>(), L"RWGI", 12.5, -1, -1, L"Cv_RWGI3"},
        {Make<CHC_ModelRWGI>(), L"GG-RWGI", 9, -1, -1, L"Cv_GG-RWGI2"},
        {Make<CHC_ModelRZGIO>(), L"RZGIO", 12, -1, -1, L"Cv_RZGIO4"},
        {Make<CHC_ModelRZGIO>(), L"RKGIO", 6, -1, 1, L"Cv_RZGIO3"},
        {Make<CHC_ModelRZGIO>(), L"RZGIO", 17, -1, -1, L""},
        {Make<CHC_ModelRZGIO>(), L"G-RKGIO", 12, -1, -1, L"Cv_G-RKGIO2"},
        {Make<CHC_ModelRZGIO>(), L"Z-RKGIO", 13, -1, 1, L"Cv_Z-RKGIO6"},
        {Make<CHC_ModelRZGIE>(), L"RKGIE", 30, 1, -1, L"Cv_RZGIE2"},
        {Make<CHC_ModelRZGIE>(), L"G-RMGIE", 16, -1, 1, L"Cv_G-RMGIE12"},
        {Make<HC_ModelGRGI>(), L"RGIP", 8, 0, -1, L"Cv_G-RGI3"},
        {Make<HC_ModelGRGI>(), L"RGIP", 8, 1, -1, L"Cv_G-RGI1"},
        {Make<HC_ModelGRGI>(), L"RGIP", 8, -1, 1, L"Cv_G-RGI2"},
        {Make<HC_ModelGRGI>(), L"G-RGI", 8, 1, -1, L"Cv_G-RGI"},
    };
    // The fields are set straight on m_ModelParam, bypassing intake, and Stem is called without
    // any build.
    for (const auto& c : cases) {
        auto model = c.make();
        model->m_ModelParam.Type = c.type;
        model->m_ModelParam.D = c.D;
        model->m_ModelParam.M4 = c.M4;
        model->m_ModelParam.G4 = c.G4;
        EXPECT_EQ(model->Stem(), CString(c.stem))
            << CString(c.type).utf8() << " D=" << c.D << " M4=" << c.M4 << " G4=" << c.G4;
    }
}

TEST(HalvikLeadEnd, WhatCannotBeBuiltIsRefusedWithItsReason) {
    struct Case {
        int classType;
        const char* type;
        double D, L;
        std::vector<std::pair<const char*, double>> more;
        std::wstring message;
    };
    // A D or L of zero or below is refused, with both values in the message. RFGIM at L=8 is
    // refused because its sheath, L - 8.5, would be -0.5.
    const Case cases[] = {
        {21, "RNGIO", 0, 100, {}, L"A heater needs a sheath diameter and length above 0 (D=0, L=100)"},
        {24, "RJGIO", 8, -5, {}, L"A heater needs a sheath diameter and length above 0 (D=8, L=-5)"},
        {1, "RFGIM", 12, 8, {}, L"The sheath of RFGIM is L - 8.5 long: L=8 is too short"},
    };
    for (const auto& c : cases) {
        Request q;
        q.classType = c.classType;
        q.pairs = {{L"Type", Wide(c.type)}, {L"Order", L"X-1"}};
        q.Set("D", c.D).Set("L", c.L);
        // Extra keys from more, which every case here leaves empty.
        for (const auto& [key, value] : c.more) q.Set(key, value);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.type;
        EXPECT_EQ(built->messages, std::vector<std::wstring>{c.message}) << c.type;
    }
}

// Both lead keys, or a diameter beyond the series' bands, name no lead end
// file: the heater is its sheath, with the collars of its series, alone.
TEST(HalvikLeadEnd, NoLeadEndForTheSizeGivesTheSheathAlone) {
    struct Case {
        int classType;
        const char* type;
        double D;
        std::vector<std::pair<const char*, double>> more;
        double volume, lowX, highX;  // lowX, highX: the heater's ends along x
    };
    const double L = 100;
    // The first two cases are sheath cylinders only. RUGIO at D=10 has area 25π, so its volume is
    // 25πL, and RUGIE at D=13 has 6.5²π. Both run from x=-L to 0.
    const Case cases[] = {
        {18, "RUGIO", 10, {{"M4", 1}, {"G4", 1}}, kPi * 25 * L, -L, 0},
        {19, "RUGIE", 13, {}, kPi * 6.5 * 6.5 * L, -L, 0},
        // Sheath 18 from the collar at 9.5 on, and the 19 collar from 4 to 19
        // over it, overlapping 5.5.
        {14, "RMGIO", 18, {}, kPi * (81 * (L + 9.5) + 9.5 * 9.5 * 15 - 81 * 5.5), -L, 19},
        // Sheath 20 from 9.5 on, neck 16 from 9.5 to 14.5.
        {14, "RZGIO", 20, {}, kPi * (100 * (L + 9.5) + 64 * 5), -L, 14.5},
    };
    // Each case must build one valid solid with no message, a volume within a millionth of the
    // expected one, and an x extent from -L to the end of its series' collar.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Request q;
        q.classType = c.classType;
        q.pairs = {{L"Type", Wide(c.type)}, {L"Order", L"X-1"}};
        q.Set("D", c.D).Set("L", L);
        for (const auto& [key, value] : c.more) q.Set(key, value);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
        EXPECT_NEAR(VolumeOf(built->Body()), c.volume, 1e-6 * c.volume);
        const Box box = BoxOf(built->Body());
        EXPECT_NEAR(box.lo.x(), c.lowX, 1e-6);
        EXPECT_NEAR(box.hi.x(), c.highX, 1e-6);
    }
}

TEST(HalvikLeadEnd, MissingTemplateIsReportedAndBuildsNothing) {
    namespace fs = std::filesystem;
    // A fresh empty directory named after the process id serves as the install root, so no lead
    // end template can be found there.
    const fs::path empty = fs::temp_directory_path() / ("kelvara-halvik-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    {
        // The block closes RootSwitch's scope before remove_all deletes the directory.
        RootSwitch root(empty.string());
        Request q;
        q.classType = 18;
        q.pairs = {{L"Type", L"RUGIO"}, {L"Order", L"RUGIO10-100"}};
        q.Set("D", 10).Set("L", 100);
        const auto built = Build(q);
        EXPECT_EQ(built->model, nullptr);
        // RUGIO at D=10 with neither lead key names Cv_RUGIO2, as in the stem table. The refusal
        // names that file with .stp, and no model is built.
        EXPECT_EQ(built->messages, std::vector<std::wstring>{L"The lead end template Cv_RUGIO2.stp is not installed"});
    }
    fs::remove_all(empty);
}

// Whatever the lead end, 50 more of length add exactly 50 of sheath.
TEST(HalvikLeadEnd, SheathIsBuiltToTheOrderedLength) {
    // Six series of different classes. For each, raising L from 100 to 150 must add π·10²/4·50 ≈
    // 3927 of volume and move the low x end from -100 to -150.
    const std::pair<int, const char*> series[] = {{18, "RUGIO"}, {21, "RNGIO"}, {24, "RJGIO"},
                                                  {16, "RWGI"},  {14, "RKGIO"}, {1, "RGIP"}};
    const double D = 10;
    for (const auto& [classType, type] : series) {
        SCOPED_TRACE(type);
        Request q;
        q.classType = classType;
        q.pairs = {{L"Type", Wide(type)}, {L"Order", L"X-1"}};
        q.Set("D", D).Set("L", 100);
        const auto shorter = BuildWithoutEngraving(q);
        q.Set("L", 150);
        const auto longer = BuildWithoutEngraving(q);
        ASSERT_NE(shorter->Body(), nullptr);
        ASSERT_NE(longer->Body(), nullptr);
        EXPECT_NEAR(VolumeOf(longer->Body()) - VolumeOf(shorter->Body()), kPi * D * D / 4 * 50, 1e-3);
        EXPECT_NEAR(BoxOf(longer->Body()).lo.x(), -150, 1e-6);
    }
}

// A shaft of 10 over 0..30 with a head of 16 over 30..40.
TEST(HalvikStretch, LengthensAtTheSliceByTheExtra) {
    struct Case {
        double z0, extra, slice;
        double shaft, head;  // lengths after the stretch
    };
    // The shaft has area 25π and the head 64π. For example, z0=20 with extra 15 makes the shaft 45
    // and the top 55, giving volume π(25·45 + 64·10). At z0=35, the head grows from 10 to 110 and
    // the top reaches 140.
    const Case cases[] = {
        {20, 15, 1, 45, 10},      // in the shaft, one slab doubled to 16 and cut to 15
        {35, 100, 2, 30, 110},    // in the head, a thicker slab
        {20, 0, 1, 30, 10},       // nothing to add
        {12, 3000, 1, 3030, 10},  // longer than eleven doublings of the slab
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z0);
        kernel_scope scope;
        HC_Model model;
        BODY* body = nullptr;
        model.AddSheathSegment(body, SPAposition(0, 0, 0), SPAposition(0, 0, 30), 10);
        model.AddSheathSegment(body, SPAposition(0, 0, 30), SPAposition(0, 0, 40), 16);
        // Lengthens the body at z0 by extra, with slabs whose thickness is set by slice. True
        // means it succeeded and the result must be one valid solid.
        ASSERT_TRUE(model.StretchAtSlice(body, c.z0, c.extra, c.slice));
        std::string why;
        EXPECT_TRUE(api_check_solid(body, &why)) << why;
        const Box box = BoxOf(body);
        EXPECT_NEAR(box.lo.z(), 0, 1e-6);
        EXPECT_NEAR(box.hi.z(), 40 + c.extra, 1e-6);
        // The high x end stays at 8, the head radius, so the stretch never widens the body.
        EXPECT_NEAR(box.hi.x(), 8, 1e-6);
        EXPECT_NEAR(VolumeOf(body), kPi * (25 * c.shaft + 64 * c.head), 1e-6 * VolumeOf(body));
    }
}

TEST(HalvikStretch, ShortensByMovingTheUpperPartDownAndNeverGrowsWithoutEnd) {
    kernel_scope scope;
    HC_Model model;
    BODY* body = nullptr;
    model.AddSheathSegment(body, SPAposition(0, 0, 0), SPAposition(0, 0, 30), 10);
    model.AddSheathSegment(body, SPAposition(0, 0, 30), SPAposition(0, 0, 40), 16);
    BODY* before = body;
    // A slice of 0 or an infinite extra returns false, and the body pointer is left unchanged.
    EXPECT_FALSE(model.StretchAtSlice(body, 20, 5, 0));
    EXPECT_FALSE(model.StretchAtSlice(body, 20, std::numeric_limits<double>::infinity(), 1));
    EXPECT_EQ(body, before);
    // Five less at z = 20: the head of 16 moved down to 25..35 over the shaft.
    ASSERT_TRUE(model.StretchAtSlice(body, 20, -5, 1));
    std::string why;
    EXPECT_TRUE(api_check_solid(body, &why)) << why;
    EXPECT_NEAR(BoxOf(body).hi.z(), 35, 1e-6);
    // After shortening, the shaft is 25 long and the head 10, giving π(25·25 + 64·10).
    EXPECT_NEAR(VolumeOf(body), kPi * (25 * 25 + 64 * 10), 1e-6 * VolumeOf(body));
}
