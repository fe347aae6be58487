// Items taken whole from the sample root's templates and laid along x: one
// valid closed solid, named and coloured, in the box of its template (and of
// the sheath built to D x L for FRZ); the part number where the series puts
// it; which template the ordered size names, and the refusals.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "HalvikSeries.h"
#include "halvik_build.h"
#include "../framework/cstring_print.h"

using namespace halvik;

namespace {

const std::set<int>& Classes() {
    static const std::set<int> s = {7, 8, 9, 11, 12, 29, 30};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("halvik.tsv"))
        if (Classes().count(r.classType)) rows.push_back(r);
    return rows;
}

struct Expect {
    double xLo, xHi, radius;
};

// The sample templates laid along x: the lead side toward +x.
Expect ExpectedFor(const catalog::Row& r) {
    const double D = r.Get("D"), L = r.Get("L"), A = r.Get("A"), B = r.Get("B");
    switch (r.classType) {
    case 7: return {10 - B - L, 10, A == 2.8 ? 4 : A == 4.5 ? 5 : 6.5};  // nut 8, 10 or 13
    case 8: return {-60, 8, 5};
    case 9: return {-35, 30, D / 2};
    case 11: return {-10, 80, 4};
    case 12: return {-8, 50, 5};
    case 29: return D > 4 ? Expect{-60, 0, 5} : Expect{-50, 0, 3};
    case 30: return B > 10 ? Expect{-60, 8, 6} : Expect{-40, 6, 5};
    }
    // A ClassType that is in Classes() but missing from this switch gets an all-zero box, so its
    // rows fail every box check instead of passing unnoticed.
    return {0, 0, 0};
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

// The ASSERTs here return from this helper only. A wrong leaf count or an unreadable colour skips
// the later checks, while the calling test still runs to its end.
void ExpectOneValidSolid(const Result& built, const catalog::Row& r) {
    const Expect e = ExpectedFor(r);
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Wide(r.order) + L"_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[0].body), c));
    // Only red and green are compared here; blue is left unchecked for these series.
    EXPECT_NEAR(c.red, 1, 1e-9);
    EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
    const Box box = BoxOf(leaves[0].body);
    const double lo[3] = {e.xLo, -e.radius, -e.radius}, hi[3] = {e.xHi, e.radius, e.radius};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi[i], 1e-3) << "high end of axis " << i;
    }
}

class WholeTemplateItem : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(WholeTemplateItem, OneValidSolidInTheBoxOfItsTemplate) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    // Engraving is off so the part number's cut cannot shift the box, and a missing font cannot
    // make these rows fail.
    const auto built = BuildWithoutEngraving(Request::From(r));
    ExpectOneValidSolid(*built, r);
}

INSTANTIATE_TEST_SUITE_P(Halvik, WholeTemplateItem, ::testing::ValuesIn(Rows()), TestName);

// The sheath of FRZ: 50 more of length add exactly 50 of D.
TEST(HalvikWholeTemplate, FrzSheathIsBuiltToTheOrderedLength) {
    // A = 4.5 with E = 7 names the second FRZ fitting, as TemplateNamedByTheOrderedSize shows.
    // Between the two builds only L changes, so all of the volume difference must come from the
    // sheath.
    Request q;
    q.classType = 7;
    q.pairs = {{L"Type", L"FRZ"}, {L"Order", L"FRZ"}};
    q.Set("A", 4.5).Set("E", 7).Set("C", 35).Set("B", 45).Set("D", 3.2).Set("L", 100);
    const auto shorter = BuildWithoutEngraving(q);
    q.Set("L", 150);
    const auto longer = BuildWithoutEngraving(q);
    ASSERT_NE(shorter->Body(), nullptr);
    ASSERT_NE(longer->Body(), nullptr);
    // A disc of D = 3.2 has area pi * 2.56 / 4, about 2.011. Over the extra 50 of length that is
    // about 100.53 mm3, and the two volumes must differ by that within 1e-3.
    EXPECT_NEAR(VolumeOf(longer->Body()) - VolumeOf(shorter->Body()), kPi * 3.2 * 3.2 / 4 * 50, 1e-3);
}

// The part number 0.1 deep on the -y side of the shank it belongs on, for the
// series whose marking depends on the dimensions: FRZ on E up to C - 10, KKRF
// on M.
TEST(HalvikWholeTemplate, PartNumberOnTheShank) {
    struct Case {
        const char* order;
        double xLo, xHi, d;
    };
    // Each case gives the x range the cut must stay inside and the diameter d of the shank it is
    // cut into.
    const Case cases[] = {{"FRZ3.2-150", -25, 0, 7}, {"KKRF5-8", -10, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        catalog::Row row;
        // The row is looked up by order text, and the last match wins. If no row matches,
        // row.order stays empty and the ASSERT below stops this case.
        for (const auto& r : Rows())
            if (r.order == c.order) row = r;
        ASSERT_EQ(row.order, c.order);
        const Request q = Request::From(row);
        const auto off = BuildWithoutEngraving(q);
        const auto on = Build(q);
        ASSERT_NE(off->Body(), nullptr);
        ASSERT_NE(on->Body(), nullptr);
        EXPECT_TRUE(api_check_solid(on->Body()));
        // Both bodies are copied so the boolean leaves the built results untouched. api_subtract
        // removes the tool from the blank, so `removed` ends up as the unengraved body minus the
        // engraved one, which is the material the text took out.
        kernel_scope scope;
        BODY* removed = nullptr;
        BODY* kept = nullptr;
        ASSERT_TRUE(api_copy_body(off->Body(), removed).ok());
        ASSERT_TRUE(api_copy_body(on->Body(), kept).ok());
        ASSERT_TRUE(api_subtract(kept, removed).ok());
        ASSERT_GT(VolumeOf(removed), 1e-3) << "no part number cut";
        const Box where = BoxOf(removed);
        EXPECT_GE(where.lo.x(), c.xLo - 1e-3);
        EXPECT_LE(where.hi.x(), c.xHi + 1e-3);
        // The cut must lie in the outer tenth of the shank on its -y side. For d = 7 that is y
        // between -3.5 and -2.8.
        EXPECT_GE(where.lo.y(), -c.d / 2 - 1e-3);
        EXPECT_LE(where.hi.y(), -0.4 * c.d);
    }
}

// Stem maps the ordered sizes to a template name and gives an empty name when no template fits.
// For FRZ, A = 7 picks the third template whatever E is, and A = 2.8 needs E = 5. For KKRE the
// flange D must match exactly, so 25.0000001 finds no template.
TEST(HalvikWholeTemplate, TemplateNamedByTheOrderedSize) {
    auto frz = [](double A, double E) {
        HC_ModelFRZ m;
        m.m_ModelParam.A = A;
        m.m_ModelParam.E = E;
        return m.Stem();
    };
    EXPECT_EQ(frz(2.8, 5), CString(L"Cv_FRZ1"));
    EXPECT_EQ(frz(4.5, 7), CString(L"Cv_FRZ2"));
    EXPECT_EQ(frz(7, 5), CString(L"Cv_FRZ3"));  // the sleeve of 7 decides alone
    EXPECT_EQ(frz(2.8, 7), CString(L""));
    auto kkre = [](double D) {
        HC_ModelKKRE m;
        m.m_ModelParam.D = D;
        return m.Stem();
    };
    EXPECT_EQ(kkre(25), CString(L"Cv_KKRE1"));
    EXPECT_EQ(kkre(50), CString(L"Cv_KKRE6"));
    EXPECT_EQ(kkre(25.0000001), CString(L""));
    auto mgkff = [](double D) {
        CHC_ModelMGKFF m;
        m.m_ModelParam.D = D;
        return m.Stem();
    };
    EXPECT_EQ(mgkff(4), CString(L"Cv_MGKFF1"));
    EXPECT_EQ(mgkff(4.5), CString(L"Cv_MGKFF2"));
    auto kkrf = [](double B) {
        CHC_ModelKKRF m;
        m.m_ModelParam.B = B;
        return m.Stem();
    };
    EXPECT_EQ(kkrf(10), CString(L"Cv_KKRF1"));
    EXPECT_EQ(kkrf(12), CString(L"Cv_KKRF2"));
}

// Every refused size must leave no model and exactly one message, word for word. The second case
// orders no L, so its message reports L=0.
TEST(HalvikWholeTemplate, SizesWithoutATemplateAreRefusedWithTheirReason) {
    struct Case {
        int classType;
        std::vector<std::pair<const char*, double>> dims;
        std::wstring message;
    };
    const Case cases[] = {
        {7, {{"A", 2.8}, {"E", 7}, {"D", 2.3}, {"L", 100}},
         L"No FRZ fitting for A=2.8 and E=7: the fittings are A=2.8 E=5, A=4.5 E=7 and A=7"},
        {7, {{"A", 2.8}, {"E", 5}, {"D", 2.3}},
         L"A thermocouple needs a sheath diameter and length above 0 (D=2.3, L=0)"},
        {9, {{"D", 27}}, L"No KKRE flange of D=27: the flanges are 25, 30, 35, 40, 45 and 50"},
    };
    for (const auto& c : cases) {
        Request q;
        q.classType = c.classType;
        q.pairs = {{L"Type", L"X"}, {L"Order", L"X-1"}};
        for (const auto& [key, value] : c.dims) q.Set(key, value);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr);
        EXPECT_EQ(built->messages, std::vector<std::wstring>{c.message});
    }
}
