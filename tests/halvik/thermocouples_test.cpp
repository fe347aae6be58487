// Thermocouples of the catalog built through the entry point from the sample
// root's templates: one valid closed solid, named and coloured, whose volume
// and box are worked out by hand from the template and the dimensions. The
// sample templates: KKR a head of 10 over 12 and a cable of 4 reaching 40
// beyond the origin (KKRU with a bend sleeve of 6 between them); Z-KKR a cap
// of 12 over 10 and a sheath of 4 up to the base length 30 or 50.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <tuple>

#include "HC_ModelKKR.h"
#include "halvik_build.h"
#include "../framework/cstring_print.h"

using namespace halvik;

namespace {

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("halvik.tsv"))
        if (r.classType == 3) rows.push_back(r);
    return rows;
}

double Disc(double d) { return kPi * d * d / 4; }

struct Expect {
    double volume;
    Box box;
};

Expect ExpectedFor(const catalog::Row& r) {
    const double L = r.Get("L"), A = r.Get("A"), D = r.Get("D");
    if (r.type == "Z-KKR") {
        // Cap, sheath stretched to L, tube below the cap.
        const double L1 = r.Get("L1");
        return {Disc(12) * 10 + Disc(4) * (L - 10) + Disc(A) * L1,
                {SPAposition(-6, -6, -L1), SPAposition(6, 6, L)}};
    }
    const double E = r.Get("E"), B = r.Get("B"), C = r.Get("C");
    const double head = r.type == "KKRU" || r.type == "GG-KKRU"
                            ? Disc(10) * 12 + Disc(6) * 8 + Disc(4) * 20
                            : Disc(10) * 12 + Disc(4) * 28;
    return {head + Disc(E) * C + Disc(A) * (B - C) + Disc(D) * L,
            {SPAposition(-B - L, -5, -5), SPAposition(40, 5, 5)}};
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

class Thermocouple : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(Thermocouple, OneValidSolidOfTheHandWorkedVolumeAndBox) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Expect e = ExpectedFor(r);
    const auto built = BuildWithoutEngraving(Request::From(r));
    EXPECT_TRUE(built->messages.empty()) << CString(built->messages.front()).utf8();
    const auto leaves = built->Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Wide(r.order) + L"_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[0].body), c));
    EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
    EXPECT_NEAR(VolumeOf(leaves[0].body), e.volume, 1e-6 * e.volume);
    const Box box = BoxOf(leaves[0].body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), e.box.lo.coordinate(i), 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), e.box.hi.coordinate(i), 1e-3) << "high end of axis " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Halvik, Thermocouple, ::testing::ValuesIn(Rows()), TestName);

// The part number: on the E step of a stepped shaft, along the sheath of a
// spring-loaded one between the cap and the tip, 0.1 deep on the -y side.
TEST(HalvikThermocouple, PartNumberWhereTheTypePutsIt) {
    for (const auto& r : Rows()) {
        if (r.order != "KKR3.2-100" && r.order != "Z-KKR4-65") continue;
        SCOPED_TRACE(r.order);
        const Request q = Request::From(r);
        const auto off = BuildWithoutEngraving(q);
        const auto on = Build(q);
        ASSERT_NE(off->Body(), nullptr);
        ASSERT_NE(on->Body(), nullptr);
        EXPECT_TRUE(api_check_solid(on->Body()));
        kernel_scope scope;
        BODY* removed = nullptr;
        BODY* kept = nullptr;
        ASSERT_TRUE(api_copy_body(off->Body(), removed).ok());
        ASSERT_TRUE(api_copy_body(on->Body(), kept).ok());
        ASSERT_TRUE(api_subtract(kept, removed).ok());
        ASSERT_GT(VolumeOf(removed), 1e-3) << "no part number cut";
        const Box where = BoxOf(removed);
        if (r.type == "Z-KKR") {
            const double D = r.Get("D"), T = r.Get("T"), L = r.Get("L");
            EXPECT_GE(where.lo.z(), T - 1e-3);
            EXPECT_LE(where.hi.z(), L + 1e-3);
            EXPECT_GE(where.lo.y(), -D / 2 - 1e-3);
            EXPECT_LE(where.hi.y(), -0.4 * D);
        } else {
            const double E = r.Get("E"), C = r.Get("C");
            EXPECT_GE(where.lo.x(), -C - 1e-3);
            EXPECT_LE(where.hi.x(), 1e-3);
            EXPECT_GE(where.lo.y(), -E / 2 - 1e-3);
            EXPECT_LE(where.hi.y(), -0.4 * E);
        }
    }
}

TEST(HalvikThermocouple, TemplateByTypeAndLength) {
    const std::tuple<const wchar_t*, double, const wchar_t*> cases[] = {
        {L"KKR", 100, L"Cv_KKR"},        {L"GG-KKR", 100, L"Cv_KKR"},       {L"KKRU", 100, L"Cv_KKRU"},
        {L"GG-KKRU", 100, L"Cv_KKRU"},   {L"Z-KKR", 49, L"Z-KKR-J30"},      {L"Z-KKR", 50, L"Z-KKR-J50"},
        {L"Z-KKR", 65, L"Z-KKR-J50"},    {L"KKRX", 100, L""},
    };
    for (const auto& [type, L, stem] : cases) {
        HC_ModelKKR model;
        model.m_ModelParam.Type = type;
        model.m_ModelParam.L = L;
        EXPECT_EQ(model.Stem(), CString(stem)) << CString(type).utf8() << " L=" << L;
    }
}

// Shorter than its 30 template, the spring thermocouple's sheath is moved
// down into the cap: cap 12 over 0..10, sheath 4 on to L, tube 6 below.
TEST(HalvikThermocouple, SpringThermocoupleShorterThanItsTemplate) {
    for (const double L : {25.0, 14.0}) {
        SCOPED_TRACE(L);
        catalog::Row row;
        row.classType = 3;
        row.type = "Z-KKR";
        row.order = "X-1";
        row.dims = {{"D", "4"}, {"T", "10"}, {"A", "6"}, {"L", std::to_string(L)}, {"L1", "20"}};
        const auto built = BuildWithoutEngraving(Request::From(row));
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
        const double volume = Disc(12) * 10 + Disc(4) * (L - 10) + Disc(6) * 20;
        EXPECT_NEAR(VolumeOf(built->Body()), volume, 1e-6 * volume);
        const Box box = BoxOf(built->Body());
        EXPECT_NEAR(box.lo.z(), -20, 1e-6);
        EXPECT_NEAR(box.hi.z(), L, 1e-6);
    }
}

TEST(HalvikThermocouple, WhatCannotBeBuiltIsRefusedWithItsReason) {
    struct Case {
        const char* type;
        const char* dims;
        std::wstring message;
    };
    const Case cases[] = {
        {"KKRX", "D=4 L=100", L"No thermocouple of type KKRX"},
        {"KKR", "E=6 A=4 D=3.2 C=30 B=30 L=100",
         L"A thermocouple shaft needs E, A, D and L above 0 and 0 < C < B (E=6, A=4, D=3.2, C=30, B=30, L=100)"},
        {"Z-KKR", "D=4 T=28 A=6 L=60 L1=20", L"Z-KKR needs a length L and a diameter D above 0 and a cap T below 28 (L=60, D=4, T=28)"},
    };
    for (const auto& c : cases) {
        catalog::Row row;
        row.classType = 3;
        row.type = c.type;
        row.order = "X-1";
        std::istringstream words(c.dims);
        for (std::string w; words >> w;) row.dims.push_back({w.substr(0, w.find('=')), w.substr(w.find('=') + 1)});
        const auto built = BuildWithoutEngraving(Request::From(row));
        EXPECT_EQ(built->model, nullptr) << c.type;
        EXPECT_EQ(built->messages, std::vector<std::wstring>{c.message}) << c.type;
    }
}
