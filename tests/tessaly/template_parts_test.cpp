// Every template part of the catalog built through the entry point from the
// sample installation's templates, with engraving off, and the first size of
// each series with engraving on too: the bodies of the template in its order,
// each a valid closed solid named after the part number, in the boxes and
// with the volumes the sample templates are drawn to, and the part number cut
// 0.1 deep into the side face the series marks. Then the shared imports, and
// sizes or installations without a template.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>

#include "tessaly_build.h"

using namespace tessaly;

namespace {

const std::map<int, std::string>& Series() {
    static const std::map<int, std::string> s = {
        {6, "GORQT"}, {7, "GIBUR"}, {26, "GIBU"}, {30, "GORTY"},
        {31, "GORT"},  {32, "FIRA"},  {33, "FIRAM"}, {34, "FIRPA"}, {36, "GORTO"}, {25, "GAZEZ"}};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (Series().count(r.classType)) rows.push_back(r);
    return rows;
}

// Engraving is slow: the first size of each series is engraved, and one of
// the lever series, which are turned over after their marking.
bool Engraved(const catalog::Row& r) {
    if (r.type == "GEVKO") return true;
    for (const auto& other : Rows())
        if (other.classType == r.classType) return other.line == r.line;
    return false;
}

double Disc(double d) { return kPi * d * d / 4; }

struct Solid {
    double lo[3], hi[3];
    double volume;
};
struct Expect {
    std::vector<Solid> bodies;
    bool engraved = false;
    bool round = false;        // marked round a pin along x (else on a flat side)
    double face = 0;           // the marked side lies on y = face
    double xMid = 0;           // the text stays within x = xMid +- halfWidth
    double halfWidth = 0;
    double zMid = 0, g = 0;    // and within zMid +- g/2
};

// The sample templates' shapes, worked out from the catalog dimensions.
Expect ExpectedFor(const catalog::Row& r) {
    Expect e;
    const double A = r.Get("A"), W = r.Get("W"), H = r.Get("H"), L = r.Get("L"), T = r.Get("T");
    switch (r.classType) {
    case 26: {  // flanged bush, no marking
        const double D = r.Get("D");
        e.bodies.push_back({{-D / 2, -D / 2, 0}, {D / 2, D / 2, H},
                            Disc(D) * 3 + Disc(D - 6) * (H - 3) - Disc(r.Get("d")) * H});
        break;
    }
    case 7:  // guide plate and its boss, merged into one
        e.bodies.push_back({{-A / 2, -W / 2, 0}, {A / 2, W / 2, H + 5},
                            A * W * H - 2 * Disc(6.6) * H + Disc(W / 2) * 5});
        e.engraved = true, e.face = -W / 2, e.halfWidth = 0.3 * r.Get("A1");
        e.zMid = H / 2, e.g = H / 2;
        break;
    case 6: {  // headed pin turned onto the x axis, text round the pin
        const double D1 = r.Get("D1"), BL = r.Get("BL"), h = (D1 + 8) / 2;
        e.bodies.push_back({{-6, -h, -h}, {BL, h, h}, Disc(D1 + 8) * 6 + Disc(D1) * BL});
        e.engraved = true, e.round = true;
        e.face = BL / 2, e.halfWidth = 0.4 * BL;
        break;
    }
    case 30: {
        const double Y = r.type == "G-GORTY" ? 25 : 28;
        e.bodies.push_back({{-20, -Y, 0}, {20, Y, 25}, 40 * 2 * Y * 25 - 2 * Disc(6.6) * 25});
        e.engraved = true, e.face = -Y, e.halfWidth = 8.4, e.zMid = 12.5, e.g = 12;
        break;
    }
    case 34: {  // stop plate of the variant and catalog number
        const double P = r.Get("P");
        e.bodies.push_back({{-P / 2, -A, -H}, {P / 2, 0, 0}, P * A * H - 2 * Disc(9) * H});
        e.engraved = true, e.face = -A, e.halfWidth = 0.3 * P, e.zMid = -H / 2, e.g = H / 2;
        break;
    }
    case 36: {
        std::string type = r.type;
        if (type.rfind("G-", 0) == 0) type = type.substr(2);
        if (type == "GORTO" || type == "GORMO") {  // lock block, marked on y = -A/2
            const double B = r.Get("B");
            e.bodies.push_back({{0, -A / 2, 0}, {W, A / 2, B}, W * A * B - Disc(6.6) * B});
            e.engraved = true, e.face = -A / 2, e.xMid = W / 2, e.halfWidth = 0.3 * W;
            e.zMid = B / 2, e.g = B / 2;
            break;
        }
        // Lever blocks: length, depth, height; the text's middle and size
        // before the half turn about x, which brings the marked side to y = 0
        // with the part on +y and below z = 0.
        const double LL = r.Get("LL"), RL = r.Get("RL");
        struct Lever {
            double length, depth, height, xMid, halfWidth, zMid, g;
        };
        const std::map<std::string, Lever> levers = {
            {"GEVKO", {50, 12, 13, -(LL - r.Get("LL2")) / 2, 0.3 * LL, 6.5, 6.5}},
            {"GEVKOM", {50, 12, 18, -(LL - r.Get("LL2")) / 2, 0.3 * LL, 9, 6.5}},
            {"GEVTO", {10, 8, 10, -4, 2.4, 5, 5}},
            {"GEVTOM", {12, 10, 13, -5, 3, 6.5, 6.5}},
            {"GEVNO", {RL, 6, 6, -RL / 2, 0.3 * RL, 3, 3}},
            {"GEVNOM", {RL, 8, 10, -RL / 2, 0.3 * RL, 5, 5}},
        };
        const Lever& v = levers.at(type);
        e.bodies.push_back({{-v.length, 0, -v.height}, {0, v.depth, 0}, v.length * v.depth * v.height});
        e.engraved = true, e.face = 0, e.xMid = v.xMid, e.halfWidth = v.halfWidth;
        e.zMid = -v.zMid, e.g = v.g;
        break;
    }
    case 25: {  // collar along x, its stop screw's head in front
        const double D = r.Get("D"), e0 = L - 41;
        e.bodies.push_back({{0, -D / 2, -D / 2}, {L, D / 2, D / 2}, (Disc(D) - Disc(D / 2)) * L});
        e.bodies.push_back({{-6, -(D - 4) / 2, -(D - 4) / 2}, {0, (D - 4) / 2, (D - 4) / 2},
                            Disc(D - 4) * 6});
        e.engraved = true, e.round = true;
        e.face = e0 < 25 ? 12.5 : e0 / 2 + 41;
        e.halfWidth = e0 < 25 ? 10 : 0.4 * e0;
        break;
    }
    case 31:
        e.bodies.push_back({{-20, -12, -10}, {20, 12, 10}, 40 * 24 * 20 - 2 * Disc(6.6) * 20});
        e.engraved = true, e.face = -W, e.halfWidth = 8.4, e.zMid = 0, e.g = 12;
        break;
    case 32:
    case 33:  // stop plate, then its pin
        e.bodies.push_back({{-L / 2, -T, -A}, {L / 2, 0, 0}, L * T * A - 2 * Disc(9) * T});
        e.bodies.push_back({{-8, 0, -A / 2 - 8}, {8, 15, -A / 2 + 8}, Disc(16) * 15});
        e.engraved = true, e.face = -T, e.zMid = -15, e.g = 15;
        e.halfWidth = (r.classType == 32 ? 0.3 : 0.225) * L;
        break;
    }
    return e;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectBodies(const Result& built, const catalog::Row& r, const Expect& e, bool exact,
                  const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), e.bodies.size());
    for (size_t k = 0; k < leaves.size(); ++k) {
        SCOPED_TRACE("body " + std::to_string(k + 1));
        EXPECT_EQ(leaves[k].name, Wide(r.order) + L"_" + std::to_wstring(k + 1));
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[k].body, &why)) << why;
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[k].body), c));
        EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
        const Box box = BoxOf(leaves[k].body);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box.lo.coordinate(i), e.bodies[k].lo[i], 1e-3) << "low end of axis " << i;
            EXPECT_NEAR(box.hi.coordinate(i), e.bodies[k].hi[i], 1e-3) << "high end of axis " << i;
        }
        if (exact) EXPECT_NEAR(VolumeOf(leaves[k].body), e.bodies[k].volume, 1e-6 * e.bodies[k].volume);
    }
}

class CatalogTemplatePart : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogTemplatePart, BuildsTheTemplateBodiesWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const auto off = BuildWithoutEngraving(q);
    ExpectBodies(*off, r, e, true, "engraving off");
    if (!Engraved(r)) return;
    const auto on = Build(q);
    ExpectBodies(*on, r, e, false, "engraving on");
    const auto plain = off->Leaves(), marked = on->Leaves();
    if (plain.size() != e.bodies.size() || marked.size() != e.bodies.size()) return;
    // Only the first body is marked.
    for (size_t k = 1; k < plain.size(); ++k)
        EXPECT_NEAR(VolumeOf(marked[k].body), VolumeOf(plain[k].body), 1e-9);
    const double cut = VolumeOf(plain[0].body) - VolumeOf(marked[0].body);
    if (!e.engraved) {
        EXPECT_NEAR(cut, 0, 1e-9);
        return;
    }
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain[0].body, removed).ok());
    ASSERT_TRUE(api_copy_body(marked[0].body, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    const Box where = BoxOf(removed);
    if (e.round) {  // along the pin from face - halfWidth to face + halfWidth, on its -y side
        EXPECT_GE(where.lo.x(), e.face - e.halfWidth - 1e-3);
        EXPECT_LE(where.hi.x(), e.face + e.halfWidth + 1e-3);
        EXPECT_LT(where.hi.y(), 0);
        return;
    }
    EXPECT_NEAR(where.lo.y(), e.face, 1e-3);
    EXPECT_NEAR(where.hi.y(), e.face + 0.1, 1e-3);
    EXPECT_GE(where.lo.x(), e.xMid - e.halfWidth - 1e-3);
    EXPECT_LE(where.hi.x(), e.xMid + e.halfWidth + 1e-3);
    EXPECT_GE(where.lo.z(), e.zMid - e.g / 2 - 1e-3);
    EXPECT_LE(where.hi.z(), e.zMid + e.g / 2 + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogTemplatePart, ::testing::ValuesIn(Rows()), TestName);

TEST(TessalyCatalog, EveryTemplateSeriesHasTwoRows) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (const auto& [type, code] : Series()) EXPECT_GE(sizes[type], 2) << code;
}

namespace {
// The shared imports, opened up for the test.
class Importer : public MOC_Model {
public:
    using MOC_Model::ImportList;
    using MOC_Model::ImportMerged;
};
}  // namespace

TEST(TessalyTemplates, MergedImportUnitesEveryBodyAndListImportKeepsThemApart) {
    // Sample_TwoBlocks: 10 x 20 x 5 at the origin, then 10 x 10 x 10 from x = 20.
    kernel_scope scope;
    Importer m;
    BODY* merged = nullptr;
    m.ImportMerged(L"Sample_TwoBlocks", merged);
    ASSERT_NE(merged, nullptr);
    EXPECT_NEAR(VolumeOf(merged), 2000, 1e-6);
    const Box box = BoxOf(merged);
    EXPECT_NEAR(box.lo.x(), 0, 1e-6);
    EXPECT_NEAR(box.hi.x(), 30, 1e-6);
    EXPECT_NEAR(box.hi.y(), 20, 1e-6);
    EXPECT_NEAR(box.hi.z(), 10, 1e-6);
    ENTITY_LIST list;
    m.ImportList(L"Sample_TwoBlocks", list);
    ASSERT_EQ(list.count(), 2);
    EXPECT_NEAR(VolumeOf(AsBody(list[0])), 1000, 1e-6);
    // A file the installation lacks gives nothing.
    ENTITY_LIST none;
    m.ImportList(L"Cv_NOSUCH", none);
    EXPECT_EQ(none.count(), 0);
    BODY* empty = nullptr;
    m.ImportMerged(L"Cv_NOSUCH", empty);
    if (empty) EXPECT_NEAR(VolumeOf(empty), 0, 1e-9);
    EXPECT_TRUE(m.m_strMessage.IsEmpty());
}

TEST(TessalyTemplates, NoTemplateGivesNoModelAndSaysWhy) {
    struct Case {
        int classType;
        const char* type;
        const char* key;
        const char* value;  // as the host sends it
        const wchar_t* says;
    };
    const Case cases[] = {
        {26, "GIBU", "H", "11.70001", L"Cannot build GIBU: no template for H=11.70001"},
        {7, "GIBUR", "A", "40", L"Cannot build GIBUR: no template for A=40"},
        {32, "FIRA", "A", "80", L"Cannot build FIRA: no template for A=80"},
        {33, "FIRAM", "A", "63", L"Cannot build FIRAM: no template for A=63"},
        {6, "GORQT", "D1", "18", L"Cannot build GORQT: no template for D1=18"},
        {34, "FIRPAQ", "No", "80", L"Cannot build FIRPA: no template for Type FIRPAQ No 80"},
        {25, "GAZEZ", "D", "22", L"Cannot build GAZEZ: no template for D=22 L=0"},
        {36, "GEVKA", "LL", "60", L"Cannot build GORTO: no template for Type GEVKA"},
        {34, "FIRPAX", "No", "80", L"Cannot build FIRPA: no template for Type FIRPAX No 80"},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = c.classType;
        q.Set("Type", c.type).Set("Order", "X-1").Set(c.key, c.value);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.type;
        ASSERT_EQ(built->messages.size(), 1u) << c.type;
        EXPECT_EQ(built->messages[0], c.says);
    }
    // An installation without the template file.
    RootSwitch root("/nonexistent-kelvara-root");
    Request q;
    q.classType = 31;
    q.Set("Type", "GORT").Set("Order", "X-1").Set("W", 12);
    const auto built = Build(q);
    EXPECT_EQ(built->model, nullptr);
    ASSERT_EQ(built->messages.size(), 1u);
    EXPECT_EQ(built->messages[0], L"Cannot build GORT: the template Cv_GORT is not installed");
}

TEST(TessalyTemplates, CollarCutOrLengthenedToTheOrderedLength) {
    // D 25: the 100 long collar cut to 80, the 50 long one lengthened to 60
    // with a solid piece from 49 on.
    struct Case {
        double L, LC, volume;
    };
    const double D = 25;
    const Case cases[] = {
        {100, 80, (Disc(D) - Disc(D / 2)) * 80},
        {50, 60, Disc(D) * 60 - Disc(D / 2) * 49},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = 25;
        q.Set("Type", "GAZEZ").Set("Order", "GAZEZ25-80").Set("D", D).Set("L", c.L).Set("LC", c.LC);
        const auto built = BuildWithoutEngraving(q);
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), 2u) << c.L;
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
        EXPECT_NEAR(BoxOf(leaves[0].body).hi.x(), c.LC, 1e-6);
        EXPECT_NEAR(VolumeOf(leaves[0].body), c.volume, 1e-6 * c.volume);
        // The catalog length stays in the record for the builder.
        EXPECT_EQ(BuildRecord(q).L, c.L);
    }
    // The part number is laid out for the ordered length: centred at 60.5, at
    // most 31.2 long.
    Request q;
    q.classType = 25;
    q.Set("Type", "GAZEZ").Set("Order", "GAZEZ25-80").Set("D", D).Set("L", 100).Set("LC", 80);
    const auto plain = BuildWithoutEngraving(q);
    const auto marked = Build(q);
    ASSERT_EQ(plain->Leaves().size(), 2u);
    ASSERT_EQ(marked->Leaves().size(), 2u);
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain->Leaves()[0].body, removed).ok());
    ASSERT_TRUE(api_copy_body(marked->Leaves()[0].body, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    ASSERT_GT(VolumeOf(removed), 1e-3);
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.x(), 60.5 - 15.6 - 1e-3);
    EXPECT_LE(where.hi.x(), 60.5 + 15.6 + 1e-3);
    EXPECT_GT(where.hi.x() - where.lo.x(), 20);

    // A long collar ordered longer than it is stays whole, its part number
    // laid out on the collar as it is: centred at 70.5, at most 47.2 long.
    {
        Request longer;
        longer.classType = 25;
        longer.Set("Type", "GAZEZ").Set("Order", "GAZEZ25-80").Set("D", D).Set("L", 100).Set("LC", 120);
        const auto whole = BuildWithoutEngraving(longer);
        const auto leaves = whole->Leaves();
        ASSERT_EQ(leaves.size(), 2u);
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
        EXPECT_TRUE(whole->messages.empty());
        EXPECT_NEAR(BoxOf(leaves[0].body).hi.x(), 100, 1e-6);
        EXPECT_NEAR(VolumeOf(leaves[0].body), (Disc(D) - Disc(D / 2)) * 100, 1e-4);
        const auto marked = Build(longer);
        ASSERT_EQ(marked->Leaves().size(), 2u);
        kernel_scope scope;
        BODY* cut = nullptr;
        BODY* left = nullptr;
        ASSERT_TRUE(api_copy_body(leaves[0].body, cut).ok());
        ASSERT_TRUE(api_copy_body(marked->Leaves()[0].body, left).ok());
        ASSERT_TRUE(api_subtract(left, cut).ok());
        ASSERT_GT(VolumeOf(cut), 1e-3);
        EXPECT_GE(BoxOf(cut).lo.x(), 70.5 - 23.6 - 1e-3);
        EXPECT_LE(BoxOf(cut).hi.x(), 70.5 + 23.6 + 1e-3);
    }

    // The short collar ordered shorter: its lengthening piece would plug the bore.
    Request bad;
    bad.classType = 25;
    bad.Set("Type", "GAZEZ").Set("Order", "X").Set("D", D).Set("L", 50).Set("LC", 40);
    const auto built = BuildWithoutEngraving(bad);
    EXPECT_EQ(built->model, nullptr);
    ASSERT_EQ(built->messages.size(), 1u);
    EXPECT_EQ(built->messages[0], L"Cannot build GAZEZ: the ordered length LC=40 does not lengthen the collar L=50");
}
