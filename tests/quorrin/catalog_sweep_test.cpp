// Every catalog component of the built classes, through the entry point: one
// valid closed solid (the parts delivered with a second body: that body
// first: the screw, the retaining ring), named after
// the part number and coloured as asked, in the box its dimensions give,
// without messages. The first row of each class is also built with engraving
// on: the part number is cut 0.1 deep where the class puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

// The classes built from their dimensions, by ClassType.
const std::map<int, std::string>& Classes() {
    static const std::map<int, std::string> s = {
        {1, "WIRA"},    {2, "WIRCO"},   {3, "WIRNU"},   {6, "WISDO"},   {7, "WISKE"},
        {8, "WISPA"},   {15, "WOPLE"},  {42, "WEPPO"},  {4, "WIZET"},   {5, "WIRAN"},   {11, "WOLSE"},  {12, "WOLVE"},  {16, "WOPLIG"},
        {17, "WAFIN"},  {19, "WOPLIF"}, {20, "WOPLIC"}, {22, "WAWEN"},  {23, "WAWEND"},
        {24, "WAWENG"}, {25, "XTORI"},  {26, "XTOBA"},  {27, "XTOHA"},  {29, "WUSTRO"},
        {30, "WUMBA"},  {13, "XRUTHA"}, {14, "XRUTLO"}, {41, "XRUTEX"}, {9, "WIRPA"},
        {18, "WHASO"},  {21, "WABO"},   {33, "WACKE"},  {28, "WERVA"},  {31, "WOLKA"},
        {10, "WOLMI"},  {32, "WOLTU"},  {40, "XERTA"},
    };
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("quorrin.tsv"))
        if (Classes().count(r.classType)) rows.push_back(r);
    return rows;
}

// Whether the row is the first of its class in the catalog.
bool FirstOfItsClass(const catalog::Row& r) {
    for (const auto& other : Rows())
        if (other.classType == r.classType) return other.line == r.line;
    return false;
}

struct Region {
    double lo[3], hi[3];
};

Region Turned(double x0, double x1, double radius) {
    return Region{{x0, -radius, -radius}, {x1, radius, radius}};
}

// A split ring: open over 18 degrees centred on +y.
Region SplitRing(double x0, double x1, double radius) {
    Region r = Turned(x0, x1, radius);
    r.hi[1] = radius * std::cos(kPi / 20);
    return r;
}

// What a user expects of a row: the box of each body, in output order, and
// where the part number is cut into the last body (along x, on the -y side;
// on a face y = plateY when plate).
struct Expect {
    Region box;
    std::vector<Region> others;  // bodies before the marked one
    double textX0 = 0, textX1 = 0;
    double textR = 0;  // radius of the marked surface; the box's when 0
    bool plate = false;
    double plateY = 0;
};

// The text centred on x0, at most width long.
void TextOver(Expect& e, double x0, double width) {
    e.textX0 = x0 - width / 2;
    e.textX1 = x0 + width / 2;
}

Expect ExpectedFor(const catalog::Row& r) {
    Expect e;
    const double D = r.Get("D"), L = r.Get("L"), t = r.Get("t"), T = r.Get("T");
    switch (r.classType) {
    case 22:
        e.box = Turned(0, 4, D / 2);
        TextOver(e, 2, 3.2);
        break;
    case 23:
        e.box = Turned(0, 10, D / 2);
        TextOver(e, 5, 8);
        break;
    case 24:  // cut off below y = -K, the text on the cut
        e.box = Turned(0, 4, D / 2);
        e.box.lo[1] = -r.Get("K");
        TextOver(e, 2, 3.2);
        e.plate = true;
        e.plateY = -r.Get("K");
        break;
    case 11:
        e.box = Turned(0, t, D / 2);
        TextOver(e, t / 2, 0.8 * t);
        break;
    case 12:  // the slot D/15 wide takes the lowest point of the rim
        e.box = Turned(0, t, D / 2);
        e.box.lo[2] = -std::sqrt(D * D / 4 - D * D / 900);
        TextOver(e, t / 2, 0.8 * t);
        break;
    case 25:
        e.box = Turned(0, 5, D / 2);
        TextOver(e, 2.5, 4);
        break;
    case 26:
        e.box = Turned(0, T, 10);
        TextOver(e, T / 2, 0.8 * T);
        break;
    case 27:  // shank 8 across to x = 10, head 16 across to 15; text on the shank
        e.box = Turned(0, 15, 8);
        TextOver(e, 5, 8);
        e.textR = 4;
        break;
    case 30:
        e.box = Turned(0, L, r.Get("d") / 2);
        TextOver(e, L / 2, 0.8 * L);
        break;
    case 19: {  // flange F across; text along the body beyond it
        e.box = Turned(0, L, r.Get("F") / 2);
        TextOver(e, T + (L - T) / 2, 0.8 * (L - T));
        e.textR = D / 2;
        break;
    }
    case 1:
    case 2:
    case 3:
    case 15:
        e.box = Turned(0, L, D / 2);
        if (r.Has("AVC"))  // clear of the flat over the last 10
            TextOver(e, (L - 10) / 2, 0.8 * (L - 10));
        else
            TextOver(e, L / 2, 0.8 * L);
        break;
    case 6: {  // neck l, body L, end step l; text on the body
        const double l = r.Get("l");
        e.box = Turned(0, 2 * l + L, D / 2);
        TextOver(e, l + L / 2, 0.8 * L);
        break;
    }
    case 8: {
        const double l = r.Get("l");
        e.box = Turned(0, l + L, D / 2);
        TextOver(e, l + L / 2, 0.8 * L);
        break;
    }
    case 42: {  // head A x E, body D x L, end M x F; text on the body
        const double E = r.Get("E");
        e.box = Turned(0, E + L + r.Get("F"), r.Get("A") / 2);
        TextOver(e, E + L / 2, 0.8 * L);
        e.textR = D / 2;
        break;
    }
    case 7: {  // the screw (head in the counterbore from L1, shank out of the start face), the pin
        const double L1 = r.Get("L1");
        const bool m10 = D > 34 && D < 41;
        const double k = m10 ? 10 : 8, head = m10 ? 16 : 13;
        const double length = m10 ? (L1 == 110 ? 130 : L1 == 80 ? 100 : 160)
                                  : (L1 == 105 ? 120 : L1 == 75 ? 90 : 150);
        e.others.push_back(Turned(L1 - length, L1 + k, head / 2));
        e.box = Turned(0, L, D / 2);
        TextOver(e, (L - 10) / 2, 0.8 * (L - 10));
        break;
    }
    case 13:  // head H x T, shank D; text along the shank
    case 14:  // the same, the text centred (L - T)/2 from the start face
    case 41: {  // head 8 long
        const double head = r.classType == 41 ? 10 : T;  // 41: the text keeps 10 clear
        e.box = Turned(0, L, r.Get("H") / 2);
        TextOver(e, (L - head) / 2 + (r.classType == 14 ? 0 : head), 0.8 * (L - head));
        e.textR = D / 2;
        break;
    }
    case 9:  // the retaining ring from 19 - t to 19, D1 across; the pin; text beyond the ring
        e.others.push_back(Turned(19 - t, 19, r.Get("D1") / 2));
        e.box = Turned(0, L, D / 2);
        TextOver(e, 19 + (L - 19) / 2, 0.8 * (L - 19));
        break;
    case 21: {  // plate B x A x 3, feet 2 high under it unless BT holes are ordered
        const double A = r.Get("A"), B = r.Get("B");
        e.box = Region{{0, -A, r.Has("BT") ? -3.0 : -5.0}, {B, 0, 0}};
        TextOver(e, B / 2, 0.8 * B);
        e.plate = true;
        e.plateY = -A;
        break;
    }
    case 33: {  // D = 2t + d; half B reaches t/2 beyond half A at both ends
        const double R = t + r.Get("d") / 2;
        e.box = Turned(-t / 2, 1.5 * t, R);
        TextOver(e, t / 2, 0.8 * t);
        break;
    }
    case 28: {  // the screw from 0 to its head in the counterbore, the sleeve from l
        const double l = r.Get("l"), s = l + L - t;
        e.others.push_back(Turned(0, s + 0.75 * t, r.Get("d") / 2 - 0.5));
        e.box = Turned(l, l + L, D / 2);
        TextOver(e, l + L / 2, 0.8 * L);
        break;
    }
    case 31: {  // the split ring D1 across from ll1, t wide; the bushing
        const double ll1 = r.Get("ll1");
        e.others.push_back(SplitRing(ll1, ll1 + t, r.Get("D1") / 2));
        e.box = Turned(0, L, D / 2);
        TextOver(e, ll1 / 2, 0.8 * ll1);
        break;
    }
    case 10: {  // collar H across (WOLZA: 2H + D; WOLBIS: D1 at 10); L, else l + 4 + S
        double H = r.Get("H"), S = r.Get("S");
        if (r.type == "TIWU-MWF-908186-WOLZA") H = 2 * H + D;
        if (r.type == "WOLBIS") {
            H = r.Get("D1");
            S = 10;
        }
        e.box = Turned(0, L > 0 ? L : r.Get("l") + 4 + S, H / 2);
        TextOver(e, S / 2, 0.7 * S);
        e.textR = D / 2;
        break;
    }
    case 32: {  // collar bush RL x D1 with its ring D4 ending at N; bush L x D2 with its ring D3
        // PD 16 sets D4 to 27, and D1 to 20 for WOLTUK.
        const double RL = r.Get("RL"), N = r.Get("N"), t1 = r.Get("t1"), L1 = r.Get("L1");
        const double D1 = r.type == "WOLTUK" ? 20 : r.Get("D1"), D2 = r.Get("D2"), D3 = r.Get("D3");
        const double C = r.type == "WOLTUP" ? 0 : (RL - L) / 2;
        if (r.type != "WOLTUP") {
            if (r.type != "WOLTUK") e.others.push_back(Turned(0, RL, D1 / 2));
            e.others.push_back(SplitRing(N - t1, N, 27.0 / 2));
        }
        if (r.type == "WOLTUK") {
            e.box = Turned(0, RL, D1 / 2);
            TextOver(e, RL / 2, RL / 2);
        } else {
            e.others.push_back(SplitRing(C + L - L1 - t, C + L - L1, D3 / 2));
            e.box = Turned(C, C + L, D2 / 2);
        }
        break;
    }
    case 40: {  // the return set's pieces; the set: pin, retainer, washer, then the bush
        const double BL = r.Get("BL"), BT = r.Get("BT"), D1 = r.Get("D1"), T1 = r.Get("T1");
        const double PL = r.Get("PL"), P = r.Get("P"), J1 = r.Get("J1");
        // The retainer reaches its split collar's J/2 (the key's D/2 + 1 is less).
        Region retainer = SplitRing(0, L, r.Get("J") / 2);
        if (r.type == "XERBU") {
            e.box = Turned(0, BL, r.Get("D3") / 2);
            TextOver(e, (BL - BT) / 2, 0.8 * (BL - BT));
            e.textR = D1 / 2;
        } else if (r.type == "XERRIK") {
            e.box = retainer;
            TextOver(e, L / 2, L / 2);
            e.textR = D / 2;
        } else if (r.type == "XERPO") {
            e.box = Turned(0, PL, r.Get("H") / 2);
            TextOver(e, T + PL / 2, (PL - T) / 2);
            e.textR = P / 2;
        } else if (r.type == "XERMU") {
            e.box = Turned(0, T1, J1 / 2);
            TextOver(e, T1 / 2, T1 / 2);
        } else {
            e.others.push_back(Turned(0, PL, r.Get("H") / 2));
            retainer.lo[0] = T + BL;
            retainer.hi[0] = T + BL + L;
            e.others.push_back(retainer);
            e.others.push_back(Turned(T + BL + L - T1, T + BL + L, J1 / 2));
            e.box = Turned(T + 10, T + 10 + BL, r.Get("D3") / 2);
            TextOver(e, T + 10 + (BL - BT) / 2, 0.8 * (BL - BT));
            e.textR = D1 / 2;
        }
        break;
    }
    default:  // 4, 5, 16, 17, 18, 20, 29: sleeves, tubes and shafts D x L
        e.box = Turned(0, L, D / 2);
        TextOver(e, L / 2, 0.8 * L);
        break;
    }
    if (r.Has("KC")) e.box.hi[2] = r.Get("KC");  // the flat along the length
    return e;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectBox(BODY* body, const Region& want) {
    const Box box = BoxOf(body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), want.lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), want.hi[i], 1e-3) << "high end of axis " << i;
    }
}

void ExpectValidSolids(const Result& built, const catalog::Row& r, const Expect& e,
                       const char* what) {
    SCOPED_TRACE(what);
    if (r.type == "WISKE") {
        // The 0.5 chamfer asked for at the end step is as high as the step
        // itself; the kernel cannot make it, and says so.
        ASSERT_EQ(built.messages.size(), 1u);
        EXPECT_EQ(built.messages[0].rfind(L"Error in api_kvz_chamfer_edge:", 0), 0u)
            << CString(built.messages[0]).utf8();
    } else {
        EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    }
    EXPECT_EQ(built.pos.x(), 0);
    EXPECT_EQ(built.pos.y(), 0);
    EXPECT_EQ(built.pos.z(), 0);
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), e.others.size() + 1);
    for (size_t i = 0; i < leaves.size(); ++i) {
        SCOPED_TRACE("body " + std::to_string(i + 1));
        EXPECT_EQ(leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[i].body, &why)) << why;
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[i].body), c));
        EXPECT_NEAR(c.red, 1, 1e-9);
        EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
        EXPECT_NEAR(c.blue, 0, 1e-9);
        ExpectBox(leaves[i].body, i < e.others.size() ? e.others[i] : e.box);
    }
}

// The marked body: the last one.
BODY* Marked(const Result& built) {
    const auto leaves = built.Leaves();
    return leaves.empty() ? nullptr : leaves.back().body;
}

class CatalogPart : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogPart, BuildsAValidSolidInItsBox) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const auto off = BuildWithoutEngraving(q);
    ExpectValidSolids(*off, r, e, "engraving off");
    if (!FirstOfItsClass(r)) return;  // engraving is slow: once per class

    // A short part number keeps the engraving quick; the cut is the same kind.
    catalog::Row shortOrder = r;
    shortOrder.order = "Q-7";
    const auto on = Build(Request::From(shortOrder));
    ExpectValidSolids(*on, shortOrder, e, "engraving on");
    BODY* plain = Marked(*off);
    BODY* marked = Marked(*on);
    if (!plain || !marked) return;
    const double cut = VolumeOf(plain) - VolumeOf(marked);
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    // What the text took away lies 0.1 deep where the class puts it.
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain, removed).ok());
    ASSERT_TRUE(api_copy_body(marked, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    EXPECT_NEAR(VolumeOf(removed), cut, 0.1 * cut);
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.x(), e.textX0 - 1e-3);
    EXPECT_LE(where.hi.x(), e.textX1 + 1e-3);
    if (e.plate) {
        EXPECT_NEAR(where.lo.y(), e.plateY, 1e-3);
        EXPECT_NEAR(where.hi.y(), e.plateY + 0.1, 1e-3);
    } else {
        const double rim = e.textR > 0 ? e.textR : e.box.hi[1];
        EXPECT_NEAR(where.lo.y(), -rim, 1e-3);  // on the -y side of the rim
        EXPECT_LT(where.hi.y(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Quorrin, CatalogPart, ::testing::ValuesIn(Rows()), TestName);

TEST(QuorrinCatalog, EveryBuiltClassHasTwoSizes) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (const auto& [type, code] : Classes()) EXPECT_GE(sizes[type], 2) << code;
}
