// Every block of the catalog built through the entry point, with engraving on
// (the sample root) and off: one valid closed solid in the box its dimensions
// give, the pin hole entering the top where the series puts it, the whole part
// number cut 0.1 deep into the side face. Then the size rules that change the
// layout: bolt distance of the angular block, bolt holes ordered away, corner
// chamfers on order, the tapped holes by width, the pin distance written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "block_build.h"

using namespace blocks;

namespace {

// What the dimensions of a row promise. Derived values (a of the angular
// block, F of its mirrored layout) are taken from the record the build hands
// back; their rules are checked on their own below.
struct Expect {
    double lo[3], hi[3];
    double textWidth, textHeight;  // largest text box of the part number
    bool pin = false;              // a slanted pin hole entering the top
    double pinX = 0, pinTop = 0;
};

Expect ExpectedFor(const catalog::Row& r, const ModelParam& rec) {
    const double L = r.Get("L"), W = r.Get("W"), T = r.Get("T"), A = r.Get("A");
    const double S = r.Get("S"), F = r.Get("F"), l = Dim(r, "l"), L1 = r.Get("L1");
    Expect e{};
    auto box = [&](double x0, double y0, double z0, double x1, double y1, double z1) {
        e.lo[0] = x0, e.lo[1] = y0, e.lo[2] = z0, e.hi[0] = x1, e.hi[1] = y1, e.hi[2] = z1;
    };
    auto pin = [&](double x, double top) {
        e.pin = true;
        e.pinX = x;
        e.pinTop = top;
    };
    e.textWidth = 0.8 * L;
    e.textHeight = T / 2;
    switch (r.classType) {
    case 13:  // DRUMO: tall from -T to S at the bolt end
        box(-rec.a, -W / 2, -T, L - rec.a, W / 2, S);
        pin(F - rec.a, S);
        break;
    case 14:  // DRAVE
        box(Dim(r, "a") - L, -W / 2, -T, Dim(r, "a"), W / 2, 0);
        pin(Dim(r, "a") - L + rec.F, 0);
        break;
    case 15:  // DROSK
        box(-38, -W / 2, -T, L - 38, W / 2, 0);
        pin(-23, 0);
        break;
    case 16:  // DUNTA
        box(-L / 2, -W / 2, -T, L / 2, W / 2, 0);
        pin(F - L / 2, 0);
        break;
    case 17:  // DUNVO
        box(L1 - L, -W / 2, -T, L1, W / 2, 0);
        pin(L1 - L + F, 0);
        break;
    case 4:  // DESKO stands on z = 0
        box(-l, -W / 2, 0, L - l, W / 2, T);
        pin(F - l, T);
        e.textWidth = 0.8 * (L - 2 * Dim(r, "c"));
        e.textHeight = W / 2;
        break;
    case 6:  // DOBRA, 8 thick
        box(-L / 2, -W / 2, 0, L / 2, W / 2, 8);
        e.textWidth = 0.8 * (L - 2 * r.Get("C"));
        e.textHeight = W / 2;
        break;
    case 8:  // BOLTA and BORVE: A wide
    case 9:
        box(-l, -A / 2, -T, L - l, A / 2, 0);
        break;
    case 12:  // BELMA
        box(-L / 2, -A / 2, -T, L / 2, A / 2, 0);
        break;
    }
    return e;
}

// The volume the whole part number removes when cut 0.1 deep into a flat
// face: the text body stands 5 below the marking plane and 0.1 above it.
double TextCutVolume(const std::string& order, double width, double height) {
    kernel_scope scope;
    CAP_Model helper;
    BODY* text = nullptr;
    helper.api_kvz_engrave_plate(text, CString(order.c_str()), width, height, 0.1, 0.7, 0);
    return text ? VolumeOf(text) * 0.1 / 5.1 : 0;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

class CatalogBlock : public ::testing::TestWithParam<catalog::Row> {};

void ExpectOneValidSolid(const Result& built, const catalog::Row& r, const Expect& e,
                         const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    EXPECT_EQ(built.pos.x(), 0);
    EXPECT_EQ(built.pos.y(), 0);
    EXPECT_EQ(built.pos.z(), 0);
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Request::Wide(r.order) + L"_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    const Box box = BoxOf(leaves[0].body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), e.lo[i], 1e-4) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), e.hi[i], 1e-4) << "high end of axis " << i;
    }
}

}  // namespace

TEST_P(CatalogBlock, BuildsOneValidSolidWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r, BuildRecord(q));

    const auto on = BuildBlock(q);
    std::unique_ptr<Result> off;
    {
        RootSwitch root(RootWithoutEngraving());
        off = BuildBlock(q);
    }
    ExpectOneValidSolid(*on, r, e, "engraving on");
    ExpectOneValidSolid(*off, r, e, "engraving off");
    BODY* plain = off->Body();
    BODY* marked = on->Body();
    if (!plain || !marked) return;

    // The whole part number is cut into the side face, 0.1 deep.
    const double text = TextCutVolume(r.order, e.textWidth, e.textHeight);
    ASSERT_GT(text, 0) << "no text body: is the sample root's font there?";
    EXPECT_NEAR(VolumeOf(plain) - VolumeOf(marked), text, 0.01 * text);

    // The pin hole's mouth in the top face is centred on its pin point: a
    // ray straight down meets the part 1 below its start just outside the
    // mouth's ends, and goes on into the hole just inside them.
    if (e.pin) {
        const double half = r.Get("H") / (2 * std::cos(Rad(r.Get("A"))));
        ASSERT_GT(half, 0);
        for (double s : {-1.0, 1.0}) {
            const SPAposition in(e.pinX + s * (half - 0.5), 0, e.pinTop + 1);
            const SPAposition out(e.pinX + s * (half + 0.5), 0, e.pinTop + 1);
            EXPECT_GT(FirstHit(plain, in, SPAvector(0, 0, -1)), 1.5) << "inside, side " << s;
            EXPECT_NEAR(FirstHit(plain, out, SPAvector(0, 0, -1)), 1, 1e-6) << "outside, side " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ostrave, CatalogBlock, ::testing::ValuesIn(BlockRows()), TestName);

TEST(OstraveCatalog, EverySeriesHasTwoSizesWithinItsBody) {
    std::map<int, int> sizes;
    for (const auto& r : BlockRows()) ++sizes[r.classType];
    for (const auto& [type, code] : Series()) EXPECT_GE(sizes[type], 2) << code;
}

// ------------------------------------------------------------ layout rules

namespace {

catalog::Row FirstRowOf(int classType) {
    for (const auto& r : BlockRows())
        if (r.classType == classType) return r;
    ADD_FAILURE() << "no catalog row for class " << classType;
    return {};
}

// True when a ray from p along v first meets the part further than 1 on
// (it started 1 off the face it points at, so it went into a hole).
bool HoleAt(BODY* b, const SPAposition& p, const SPAvector& v) {
    return FirstHit(b, p, v) > 1 + 1e-3;
}

}  // namespace

TEST(OstraveBlockRules, AngularBlockBoltDistanceAndHoles) {
    // a follows pin diameter D and width W (and the Type marker "E"); wider
    // blocks get two bolt holes 9 in from the sides instead of one on the axis.
    struct Case {
        const char* type;
        double D, W, a;
    };
    const Case cases[] = {
        {"DRUMO", 8, 35, 32},   {"DRUMO", 8, 36, 40},   {"DRUMO", 10, 70, 40},
        {"DRUMO", 9, 35, 46},   {"DRUMO", 10, 71, 46},  {"DRUMO-E", 9, 30, 46},
        {"DRUMO-E", 9, 60, 46}, {"DRUMO-E", 8, 30, 32}, {"DRUMO-E", 8, 31, 46},
    };
    RootSwitch root(RootWithoutEngraving());
    const catalog::Row base = FirstRowOf(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " D=" + std::to_string(c.D) + " W=" + std::to_string(c.W));
        Request q = Request::From(base);
        q.Set("Type", c.type).Set("D", c.D).Set("W", c.W);
        EXPECT_EQ(BuildRecord(q).a, c.a);
        const auto built = BuildBlock(q);
        BODY* b = built->Body();
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(BoxOf(b).lo.x(), -c.a, 1e-4);
        // Straight up from below the bottom: into a bolt hole, or onto the
        // bottom face just beside its counterbore.
        const double z = -base.Get("T") - 1;
        const double r = base.Get("d1") / 2;
        const double y = c.W > 35 ? c.W / 2 - 9 : 0;
        for (double s : {-1.0, 1.0}) {
            EXPECT_TRUE(HoleAt(b, SPAposition(0, s * y, z), SPAvector(0, 0, 1))) << "hole at y=" << s * y;
            EXPECT_FALSE(HoleAt(b, SPAposition(0, s * (y + r + 1), z), SPAvector(0, 0, 1)))
                << "beside it at y=" << s * (y + r + 1);
        }
    }
}

TEST(OstraveBlockRules, PinBlockBoltHolesOnlyWhenMNCIsNegative) {
    // Each hole is a counterbore d1 deep t1 over a hole M through the rest of T.
    RootSwitch root(RootWithoutEngraving());
    for (const auto& r : BlockRows()) {
        if (r.classType != 4) continue;
        SCOPED_TRACE(r.Where());
        const double T = r.Get("T"), t1 = r.Get("t1"), d1 = r.Get("d1"), M = r.Get("M");
        const int holes = r.type.find("RS", 1) != std::string::npos ? 1 : 2;
        const double hole = kPi / 4 * (d1 * d1 * t1 + M * M * (T - t1));
        const auto with = BuildBlock(Request::From(r).Set("MNC", -1));
        const auto without = BuildBlock(Request::From(r).Set("MNC", 0));
        ASSERT_TRUE(with->Body() && without->Body());
        EXPECT_NEAR(VolumeOf(without->Body()) - VolumeOf(with->Body()), holes * hole, 1e-3 * hole);
    }
}

TEST(OstraveBlockRules, TappedBlockCornersChamferedOnlyWhenOrdered) {
    // A ray along the diagonal towards each vertical corner meets a sharp
    // corner 2·√2 on, a chamfer c further by c/√2 (c = 3 up to D = 8, else 5).
    RootSwitch root(RootWithoutEngraving());
    for (const auto& r : BlockRows()) {
        if (r.classType != 16) continue;
        const double L = r.Get("L"), W = r.Get("W"), T = r.Get("T"), E = r.Get("E");
        const double c = r.Get("D") <= 8 ? 3 : 5;
        for (double cc : {0.0, 1.0}) {
            SCOPED_TRACE(r.Where() + " CC=" + std::to_string(cc));
            const auto built = BuildBlock(Request::From(r).Set("CC", cc));
            BODY* b = built->Body();
            ASSERT_NE(b, nullptr);
            const double expected = 2 * std::sqrt(2.0) + (cc > 0 ? c / std::sqrt(2.0) : 0);
            for (double sx : {-1.0, 1.0})
                for (double sy : {-1.0, 1.0}) {
                    const SPAposition corner(sx * L / 2, sy * W / 2, sx > 0 ? -T / 2 : -E / 2);
                    const SPAposition start(corner.x() + 2 * sx, corner.y() + 2 * sy, corner.z());
                    EXPECT_NEAR(FirstHit(b, start, SPAvector(-sx, -sy, 0)), expected, 1e-4)
                        << "corner " << sx << "," << sy;
                }
        }
    }
}

TEST(OstraveBlockRules, TappedLockingBlockHolesByWidth) {
    // Centre hole up to A = 27 and from A = 101 on, side holes a from the
    // sides from A = 28 on; MC orders another size (tapped 2·MC deep). A ray
    // down 0.5 off a hole's axis meets the 118-degree drill point at
    // drill depth - 0.5·tan 31°, where the drill depth is the thread depth + 5.
    struct Case {
        double A, MC;
        std::vector<double> holes;  // y of each hole
        std::vector<double> solid;  // y where there is none
    };
    const catalog::Row base = FirstRowOf(8);
    const double a = 12;
    auto side = [&](double A) { return A / 2 - a; };
    const Case cases[] = {
        {25, 0, {0}, {8}},
        {27, 0, {0}, {8}},
        {27.5, 0, {}, {0, side(27.5)}},  // no holes between 27 and 28
        {60, 0, {side(60), -side(60)}, {0}},
        {60, 10, {side(60), -side(60)}, {0}},
        {110, 0, {0, side(110), -side(110)}, {side(110) / 2}},
    };
    RootSwitch root(RootWithoutEngraving());
    for (const Case& c : cases) {
        SCOPED_TRACE("A=" + std::to_string(c.A) + " MC=" + std::to_string(c.MC));
        Request q = Request::From(base);
        q.Set("A", c.A).Set("aa", a).Set("L", 60).Set("ll", 30).Set("T", 40).Set("M", 8);
        if (c.MC > 0) q.Set("MC", c.MC);
        const auto built = BuildBlock(q);
        BODY* b = built->Body();
        ASSERT_NE(b, nullptr);
        const double thread = c.MC > 0 ? 2 * c.MC : 1.5 * 8;
        const double drill = thread + 5;
        for (double y : c.holes)
            EXPECT_NEAR(FirstHit(b, SPAposition(0, y + 0.5, 1), SPAvector(0, 0, -1)),
                        1 + drill - 0.5 * std::tan(Rad(31)), 1e-4)
                << "hole at y=" << y;
        for (double y : c.solid)
            EXPECT_NEAR(FirstHit(b, SPAposition(0, y, 1), SPAvector(0, 0, -1)), 1, 1e-6)
                << "no hole at y=" << y;
    }
}

TEST(OstraveBlockRules, DerivedValuesComeBackInTheRecord) {
    // The mirrored angular block sets F by angle and pin diameter, the plate
    // its thickness T, the tapped locking block M to an ordered size MC.
    struct Case {
        int classType;
        std::vector<std::pair<const char*, double>> changes;
        double ModelParam::*field;
        double expected;
    };
    const Case cases[] = {
        {14, {{"A", 10}, {"D", 6}, {"F", 99}}, &ModelParam::F, 25},
        {14, {{"A", 15}, {"D", 8}, {"F", 99}}, &ModelParam::F, 25},
        {14, {{"A", 15}, {"D", 10}, {"F", 99}}, &ModelParam::F, 35},
        {14, {{"A", 20}, {"D", 8}, {"F", 99}}, &ModelParam::F, 20},
        {14, {{"A", 20}, {"D", 12}, {"F", 99}}, &ModelParam::F, 30},
        {6, {{"T", 3}}, &ModelParam::T, 8},
        {8, {{"M", 8}, {"MC", 10}}, &ModelParam::M, 10},
        {8, {{"M", 8}, {"MC", 0}}, &ModelParam::M, 8},
    };
    for (const Case& c : cases) {
        Request q = Request::From(FirstRowOf(c.classType));
        std::string what = Series().at(c.classType);
        for (const auto& [k, v] : c.changes) {
            q.Set(k, v);
            what += std::string(" ") + k + "=" + std::to_string(v);
        }
        EXPECT_EQ(BuildRecord(q).*c.field, c.expected) << what;
    }
}
