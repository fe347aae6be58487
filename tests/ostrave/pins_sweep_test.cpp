// The turned pins (headed, headless, bar, taper-tip, flat-end), the bent bar,
// the locking block and the painted block assembly: every catalog row of
// these series built from the intake on, with and without the part number,
// and the Type variants compared with their plain forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../support/catalog.h"
#include "AP_Model.h"
#include "EntityRef.h"
#include "OstraveIntake.h"
#include "ShapeSteps.h"
#include "kernel/kernel.hxx"

namespace fs = std::filesystem;

namespace {

using shape_steps::kPi;

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// ------------------------------------------------------------------ building

std::wstring Wide(const std::string& s) { return CString(s.c_str()).wstr(); }

struct ModelRelease {
    void operator()(asm_model* m) const { asm_model::release(m); }
};

// One build through the intake and the dispatch, as the entry point runs it.
struct Built {
    ModelParam rec;
    std::unique_ptr<asm_model, ModelRelease> model;
    std::vector<BODY*> bodies;

    double Volume() const {
        double total = 0;
        for (BODY* b : bodies) {
            double v = 0, area = 0;
            api_mass_props(b, v, area);
            total += v;
        }
        return total;
    }
};

Built BuildPart(int classType, const std::wstring& type, const std::wstring& order,
                const Pairs& dims, const rgb_color& colour255 = rgb_color(200, 100, 50)) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"Type");
    values.Add(type.c_str());
    names.Add(L"Order");
    values.Add(order.c_str());
    for (const auto& d : dims) {
        names.Add(d.first.c_str());
        values.Add(d.second.c_str());
    }
    const std::pair<const wchar_t*, double> attrs[] = {{L"ClassType", classType},
                                                       {L"ad_ColorR", colour255.red},
                                                       {L"ad_ColorG", colour255.green},
                                                       {L"ad_ColorB", colour255.blue}};
    for (const auto& a : attrs) {
        attrNames.Add(a.first);
        attrValues.Add(std::to_wstring(a.second).c_str());
    }
    Built b;
    ReadOstraveInput(names, values, attrNames, attrValues, b.rec);
    asm_model* out = nullptr;
    {
        kernel_scope scope;
        DispatchModel(out, b.rec);
    }
    b.model.reset(out);
    if (out)
        for (const asm_leaf& leaf : asm_flatten(out)) b.bodies.push_back(leaf.body);
    return b;
}

// "D=10" style texts into pairs.
Pairs Dims(std::initializer_list<const wchar_t*> items) {
    Pairs out;
    for (const wchar_t* item : items) {
        const std::wstring s(item);
        const size_t eq = s.find(L'=');
        out.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    return out;
}

// Engraving off: a copy of the sample install root whose settings switch the
// part number off, named by the install-root variable while it lives.
class EngravingOff {
public:
    EngravingOff() {
        const char* sample = std::getenv("Corvane_Path_TRV");
        saved_ = sample ? sample : KELVARA_SAMPLE_ROOT;
        root_ = fs::temp_directory_path() / ("kelvara-pins-off-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(saved_, root_, fs::copy_options::recursive);
        std::ofstream(root_ / "HOOPS_Ctrl" / "setting.ini", std::ios::binary | std::ios::trunc)
            << "[Setting]\r\nPartNumber=0\r\n";
        setenv("Corvane_Path_TRV", root_.c_str(), 1);
    }
    ~EngravingOff() {
        setenv("Corvane_Path_TRV", saved_.c_str(), 1);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    std::string saved_;
    fs::path root_;
};

void ExpectBox(const Built& b, const double lo[3], const double hi[3], double tol,
               const std::string& what) {
    SPAposition low, high;
    ENTITY_LIST list;
    for (BODY* body : b.bodies) list.add(AsEntity(body));
    ASSERT_TRUE(api_get_entity_box(list, low, high).ok()) << what;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low.coordinate(i), lo[i], tol) << what << " low " << "xyz"[i];
        EXPECT_NEAR(high.coordinate(i), hi[i], tol) << what << " high " << "xyz"[i];
    }
}

// The messages a build leaves. The bent bar's eight 0.5 chamfers (top and
// upright edges) are ones the kernel cannot make; the build names each of
// them and the bar goes out without them.
void ExpectMessages(const Built& b, const std::string& what) {
    const std::wstring msg = b.rec.Message.wstr();
    if (b.rec.ClassType != 10) {
        EXPECT_EQ(b.rec.Message, CString(L"")) << what << ": " << b.rec.Message.utf8();
        return;
    }
    const std::wstring piece = L"Error in api_kvz_chamfer_edge:";
    size_t named = 0;
    for (size_t at = msg.find(piece); at != std::wstring::npos; at = msg.find(piece, at + 1)) ++named;
    EXPECT_EQ(named, 8u) << what << ": " << b.rec.Message.utf8();
    EXPECT_EQ(std::count(msg.begin(), msg.end(), L';'), 8) << what << ": " << b.rec.Message.utf8();
}

void ExpectValidSolids(const Built& b, size_t count, const std::string& what) {
    ASSERT_NE(b.model, nullptr) << what;
    ExpectMessages(b, what);
    ASSERT_EQ(b.bodies.size(), count) << what;
    for (BODY* body : b.bodies) {
        std::string why;
        EXPECT_TRUE(api_check_solid(body, &why)) << what << ": " << why;
    }
}

// ------------------------------------------------------------------ catalog rows

// The classes built here.
const std::set<int> kMyClasses = {1, 2, 3, 5, 7, 10, 11, 18, 19};

// Bounding box of every catalog row of these series, worked out from its
// dimensions (the part number never changes it).
struct RowBox {
    const char* order;
    double lo[3], hi[3];
    double tol;
};
const RowBox kRowBoxes[] = {
    // Headed pins: head 15 across, 5 high (cone apex or flat top at z = 5);
    // shank 75 long; the ball end flattened 3 below its centre (z = -78) or
    // whole (z = -80).
    {"DOMAR-10-80", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DOMAR-10-80-FLAT", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DOMAR-10-80-S6", {-7.5, -7.5, -80}, {7.5, 7.5, 5}, 1e-3},
    {"DOMARS-10-80", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DOMAR-A-10-80", {-7.5, -7.5, -80}, {7.5, 7.5, 5}, 1e-3},
    {"DOMARPS-10-80-N8", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DPS-10-80-N8", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DOMAR-10-80-KAC", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DELVO-10-80", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DELVOS-10-80-DAC", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DELVOZS-10-80-N8", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"B-DKQ-10-80", {-7.5, -7.5, -80}, {7.5, 7.5, 5}, 1e-3},
    {"TIWU-DKQ-10-80", {-7.5, -7.5, -80}, {7.5, 7.5, 5}, 1e-3},
    {"DKSQ-10-80-N8", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    {"DELVO-10-80-KACA", {-7.5, -7.5, -78}, {7.5, 7.5, 5}, 1e-3},
    // Headless pins: 10 across, 60 long, flat end at z = -63.
    {"DOP-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DOPU-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DOPU-10-60-WSC", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DOPH-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    // D = 12 with the stud ordered: stud top at E = 14.
    {"DOPM-12-60", {-6, -6, -63}, {6, 6, 14}, 1e-3},
    {"DOPHX-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    // Screw-head end: M8 gives a head 13 across from z = -55 to -62.5.
    {"DOPX-10-60", {-6.5, -6.5, -62.5}, {6.5, 6.5, 0}, 1e-3},
    // M7 is not in the table: head 7 across, thread collar 7 across over a pin of 6.
    {"DOPX-6-60-M7", {-3.5, -3.5, -62.5}, {3.5, 3.5, 0}, 1e-3},
    {"DOPUS-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DOPHXS-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DOPMS-10-60", {-5, -5, -63}, {5, 5, 14}, 1e-3},
    {"DOPXS-10-60", {-6.5, -6.5, -62.5}, {6.5, 6.5, 0}, 1e-3},
    {"TIWU-DOPHX-10-60", {-5, -5, -63}, {5, 5, 0}, 1e-3},
    {"DIVOL-10-40", {-5, -5, 0}, {5, 5, 40}, 1e-3},
    // Head 15 across and 5 high over a 55 long shank.
    {"BEKRA-10-60", {-7.5, -7.5, -55}, {7.5, 7.5, 5}, 1e-3},
    // Flat end S = 3 below the ball centre at z = -50.
    {"BITRO-10-50", {-5, -5, -53}, {5, 5, 0}, 1e-3},
    // Bent bar 12 by 10, 60 long, the lower half leaning 10 degrees: the
    // foot's +y edge (y = 5 + tan 10° · 30 = 10.290) rounded 1 reaches 10.098.
    {"DORFE-12-60", {-6, -5, -60}, {6, 10.098, 0}, 2e-3},
    {"DORFE-12-60-K0", {-6, -5, -60}, {6, 5, 0}, 1e-3},
    // The side cut leaves y up to GC - A/2 = 4.
    {"DORFE-12-60-GC", {-6, -5, -60}, {6, 4, 0}, 1e-3},
    // Locking blocks: x from -l1 to L - l1, y across A, z from -T to the top height.
    {"BRE-30-40", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    {"BREV-30-40", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    {"BRE-KS-30-40", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    {"BRESF-30-30", {-15, -15, -20}, {15, 15, 4}, 1e-3},
    {"BRESM-30-40", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    {"BREMM-30-40-K", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    {"BRE-24-40", {-15, -12, -20}, {25, 12, 4}, 1e-3},
    {"BRE-120-40", {-15, -60, -20}, {25, 60, 4}, 1e-3},
    {"BRE-155-40", {-15, -77.5, -20}, {25, 77.5, 4}, 1e-3},
    {"BRE-210-40", {-15, -105, -20}, {25, 105, 4}, 1e-3},
    {"BRE-30-40-H8", {-15, -15, -20}, {25, 15, 8}, 1e-3},
    {"BRE-30-40-A1", {-15, -15, -20}, {25, 15, 4}, 1e-3},
    // Side blocks from x = ±15 to ±25, 30 across, z from -(H - h) = -20 to S - 20 = 15.
    {"GRAUP-30-F10", {-25, -15, -20}, {25, 15, 15}, 1e-3},
    {"GRAUP-30-F12", {-25, -15, -20}, {25, 15, 15}, 1e-3},
};

const RowBox* FindRowBox(const std::string& order) {
    for (const RowBox& r : kRowBoxes)
        if (order == r.order) return &r;
    return nullptr;
}

// The catalog rows of these series; none when the catalog cannot be read
// (the coverage test then fails).
std::vector<catalog::Row> MyRows() {
    std::vector<catalog::Row> mine;
    try {
        for (const catalog::Row& row : catalog::Load("ostrave.tsv"))
            if (kMyClasses.count(row.classType)) mine.push_back(row);
    } catch (const std::exception&) {
    }
    return mine;
}

Built BuildRow(const catalog::Row& row) {
    Pairs dims;
    for (const auto& kv : row.dims) dims.emplace_back(Wide(kv.first), Wide(kv.second));
    return BuildPart(row.classType, Wide(row.type), Wide(row.order), dims);
}

}  // namespace

// Every row builds one valid closed solid in its box, with the part number
// cut into it (less volume than the same row unmarked, the box unchanged);
// the painted block assembly carries no number.
class PinsCatalogRow : public ::testing::TestWithParam<catalog::Row> {};

TEST_P(PinsCatalogRow, BuildsMarkedAndUnmarked) {
    const catalog::Row& row = GetParam();
    SCOPED_TRACE(row.Where());
    const RowBox* box = FindRowBox(row.order);
    ASSERT_NE(box, nullptr) << "no box worked out for this row";

    const Built marked = BuildRow(row);
    ExpectValidSolids(marked, 1, "marked");
    ExpectBox(marked, box->lo, box->hi, box->tol, "marked");

    EngravingOff off;
    const Built unmarked = BuildRow(row);
    ExpectValidSolids(unmarked, 1, "unmarked");
    ExpectBox(unmarked, box->lo, box->hi, box->tol, "unmarked");
    const double removed = unmarked.Volume() - marked.Volume();
    if (row.classType == 11)
        EXPECT_NEAR(removed, 0, 1e-6);
    else
        EXPECT_GT(removed, 1e-3) << "the part number was not cut";
}

INSTANTIATE_TEST_SUITE_P(PinsSweep, PinsCatalogRow, ::testing::ValuesIn(MyRows()),
                         [](const ::testing::TestParamInfo<catalog::Row>& info) {
                             std::string name = info.param.order;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The catalog holds rows of every series built here, and every box worked
// out above belongs to a row.
TEST(PinsSweep, CatalogCoversEverySeries) {
    const std::vector<catalog::Row> rows = MyRows();
    std::set<int> classes;
    std::set<std::string> orders;
    for (const catalog::Row& row : rows) {
        classes.insert(row.classType);
        EXPECT_TRUE(orders.insert(row.order).second) << "order given twice: " << row.Where();
    }
    EXPECT_EQ(classes, kMyClasses);
    for (const RowBox& r : kRowBoxes) EXPECT_EQ(orders.count(r.order), 1u) << r.order;
}

namespace {

// Base dimensions of each series for the variant and feature tables.
const wchar_t* const kHeaded[] = {L"D=10", L"H=15", L"T=5", L"L=80", L"A=15", L"S=3", L"N=8"};
const wchar_t* const kHeadless[] = {L"D=10", L"L=60", L"S=3",  L"N=8", L"W=8",  L"l1=15", L"M=6",
                                    L"ll=10", L"B=5", L"E=14", L"H=8", L"BL=20"};
const wchar_t* const kBent[] = {L"A=10", L"B=12", L"L=60", L"K=10"};
const wchar_t* const kLocking[] = {L"A=30", L"aa=7.5", L"L=40", L"ll=25", L"l1=15", L"T=20",
                                   L"G=10", L"d1=11",  L"d2=6.6", L"tt=6.5", L"t1=2"};

template <size_t N>
Pairs With(const wchar_t* const (&base)[N], std::initializer_list<const wchar_t*> extra = {}) {
    Pairs out;
    for (const wchar_t* item : base) {
        const Pairs one = Dims({item});
        out.insert(out.end(), one.begin(), one.end());
    }
    const Pairs more = Dims(extra);  // a key given again overrides the base
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

}  // namespace

// A variant that adds material weighs more than its plain form, one that
// machines something away less; a marker the build must not see changes
// nothing. Unmarked, so only the feature differs.
TEST(PinsSweep, TypeVariantsAddOrRemoveMaterial) {
    struct Case {
        int classType;
        const wchar_t* plainType;
        Pairs plain;
        const wchar_t* variantType;
        Pairs variant;
        int sign;  // variant volume against the plain one: +1 more, -1 less, 0 same
        const char* why;
    };
    const Case cases[] = {
        {1, L"DOMAR", With(kHeaded), L"DOMAR-A", With(kHeaded), +1, "ball end kept whole"},
        {1, L"DOMAR", With(kHeaded), L"DOMAR", With(kHeaded, {L"S=6"}), +1, "flat beyond the ball"},
        {1, L"DOMAR", With(kHeaded), L"DOMARS", With(kHeaded), -1, "slim shank"},
        {1, L"DOMARS", With(kHeaded), L"DOMARPS", With(kHeaded), +1, "collar under the head"},
        {1, L"DOMARPS", With(kHeaded), L"DOMARPS", With(kHeaded, {L"TM=1"}), -1, "longer collar chamfer"},
        {1, L"DOMAR", With(kHeaded), L"DOMAR", With(kHeaded, {L"A=0"}), +1, "flat-topped head"},
        {2, L"DELVO", With(kHeaded, {L"ATC_A=15"}), L"DELVO", With(kHeaded, {L"ATC_A=-1"}), +1,
         "plain head"},
        {2, L"DELVO", With(kHeaded), L"DELVO", With(kHeaded, {L"DAC=20"}), -1, "conical crown"},
        {2, L"DELVO", With(kHeaded), L"DELVOS", With(kHeaded), -1, "slim shank"},
        {2, L"DELVOS", With(kHeaded), L"DELVOZS", With(kHeaded), +1, "collar under the head"},
        {2, L"DELVO", With(kHeaded), L"B-DKQ", With(kHeaded), +1, "ball end kept whole"},
        {2, L"B-DKQ", With(kHeaded), L"TIWU-MWF-908186-DKQ", With(kHeaded), -1,
         "undercut instead of the round"},
        {2, L"DELVO", With(kHeaded), L"DELVO", With(kHeaded, {L"KAC_A=10"}), -1, "angled head flat"},
        {3, L"DOP", With(kHeadless), L"DOPH", With(kHeadless), -1, "tapped hole"},
        {3, L"DOPH", With(kHeadless), L"DOPU", With(kHeadless), -1, "two flats"},
        {3, L"DOPU", With(kHeadless), L"DOPU", With(kHeadless, {L"WSC=1"}), -1, "four flats"},
        {3, L"DOPH", With(kHeadless), L"DOPHX", With(kHeadless), -1, "hexagon socket"},
        {3, L"DOM", With(kHeadless), L"DOPM", With(kHeadless), +1, "stud"},
        {3, L"DOP", With(kHeadless), L"DOPS", With(kHeadless), -1, "slim shank"},
        {3, L"DOPS", With(kHeadless, {L"N=0"}), L"DOPS", With(kHeadless), +1, "collar"},
        // M8: a head 13 across where the pin was 10.
        {3, L"DOP", With(kHeadless, {L"M=8"}), L"DOPX", With(kHeadless, {L"M=8"}), +1,
         "screw-head end"},
        {3, L"DOPHX", With(kHeadless), L"TIWU-MWF-908186-DOPHX", With(kHeadless), 0,
         "no flats for the long type"},
        {10, L"DORFE", With(kBent), L"DORFE", With(kBent, {L"GC=9"}), -1, "side cut"},
        {7, L"BRE", With(kLocking), L"BRESM", With(kLocking), -1, "ball-seat grooves"},
        {7, L"BRE", With(kLocking), L"BREMM", With(kLocking), -1, "ball-seat grooves"},
        {7, L"BRE", With(kLocking), L"SMBRE", With(kLocking), 0, "marker at the first position"},
        {7, L"BRE", With(kLocking), L"BREV", With(kLocking), -1, "slant starts higher"},
        {7, L"BRE", With(kLocking), L"BRE-KS", With(kLocking), +1, "slant starts lower"},
        {7, L"BRE", With(kLocking), L"BRE", With(kLocking, {L"K=45"}), -1, "bottom chamfer"},
    };
    EngravingOff off;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Built plain = BuildPart(c.classType, c.plainType, L"P1", c.plain);
        const Built variant = BuildPart(c.classType, c.variantType, L"P1", c.variant);
        ExpectValidSolids(plain, 1, "plain");
        ExpectValidSolids(variant, 1, "variant");
        const double v0 = plain.Volume(), v1 = variant.Volume();
        if (c.sign > 0)
            EXPECT_GT(v1, v0 + 0.01);
        else if (c.sign < 0)
            EXPECT_LT(v1, v0 - 0.01);
        else
            EXPECT_NEAR(v1, v0, 1e-6 * v0);
    }
}

// Volumes worked out by hand from the dimensions, unmarked.
TEST(PinsSweep, VolumesByHand) {
    // Taper-tip pin D = 10, H = 15, T = 5, L = 60: head, shank of 55 - 10,
    // a tip 10 long narrowing by 0.0523599 · 10 in radius, less the undercut
    // ring 0.5 deep and 2 long.
    const double r2 = 5 - 0.05235987755982988 * 10;
    const double taperPin = kPi * 7.5 * 7.5 * 5 + kPi * 25 * 45 +
                            kPi * 10 / 3 * (25 + 5 * r2 + r2 * r2) - kPi * (25 - 4.5 * 4.5) * 2;
    // Bar M = 10, L = 40: two 0.5 chamfers (triangle 0.125 swept at radius
    // 5 - 0.5/3) and two hexagon sockets 5 across flats, 5 deep.
    const double bar = kPi * 25 * 40 - 2 * 2 * kPi * (5 - 0.5 / 3) * 0.125 -
                       2 * (std::sqrt(3.0) / 2 * 25) * 5;
    // Slim headless pin D = 10, L = 60 (shank 9), its ball end flat 3 below
    // the centre; a collar 10 x 8 at the top whose lower rim is chamfered 0.5
    // down to the shank, and the top rim chamfered 0.5.
    const double rimChamfer = 2 * kPi * (5 - 0.5 / 3) * 0.125;
    const double slimPin = kPi * 4.5 * 4.5 * 60 + 2.0 / 3 * kPi * std::pow(4.5, 3) -
                           kPi * 1.5 * 1.5 * (3 * 4.5 - 1.5) / 3 + kPi * (25 - 4.5 * 4.5) * 8 -
                           2 * rimChamfer;
    struct Case {
        int classType;
        const wchar_t* type;
        Pairs dims;
        double volume;
    };
    const Case cases[] = {
        {18, L"BEKRA", Dims({L"D=10", L"H=15", L"T=5", L"L=60"}), taperPin},
        {5, L"DIVOL", Dims({L"M=10", L"L=40", L"B=5"}), bar},
        {3, L"DOPS", With(kHeadless), slimPin},
    };
    EngravingOff off;
    for (const Case& c : cases) {
        const Built b = BuildPart(c.classType, c.type, L"V1", c.dims);
        ExpectValidSolids(b, 1, CString(c.type).utf8());
        EXPECT_NEAR(b.Volume(), c.volume, 1e-4 * c.volume) << CString(c.type).utf8();
    }
}

// The locking block's top edges are broken 0.5 whatever its top height: a
// taller top adds its slab (l x A) and nothing else.
TEST(PinsSweep, LockingBlockTopEdgesBrokenAtEveryHeight) {
    EngravingOff off;
    const Built low = BuildPart(7, L"BRE", L"B1", With(kLocking));  // top height 4
    ExpectValidSolids(low, 1, "top 4");
    for (double H : {8.0, 12.0}) {
        const std::wstring h = L"H=" + std::to_wstring(static_cast<int>(H));
        const Built tall = BuildPart(7, L"BRE", L"B1", With(kLocking, {h.c_str()}));
        ExpectValidSolids(tall, 1, "taller top");
        EXPECT_NEAR(tall.Volume() - low.Volume(), 25 * 30 * (H - 4), 1e-3) << "H = " << H;
    }
}

// The marking goes on the surface that is really under it: a slim shank is
// marked on its own diameter (not on D, which would miss it), and never
// deeper than the 0.1 asked for (not on D - 1 over a fuller shank).
TEST(PinsSweep, MarkingFollowsTheSurfaceUnderIt) {
    struct Case {
        int classType;
        const wchar_t* type;
        Pairs dims;
        double w, g;  // longest text and character height the series asks for
        const char* why;
    };
    const Case cases[] = {
        {1, L"DOMARS", With(kHeaded), 0.8 * 73, 5, "shank 9 marked with D = 10"},
        {1, L"DOMARS", With(kHeaded, {L"DC=8"}), 0.8 * 73, 5, "shank DC = 8"},
        {1, L"DPS", With(kHeaded), 0.8 * 67, 4.5, "below the collar, D - 1 = shank"},
        {1, L"DPS", With(kHeaded, {L"DC=8"}), 0.8 * 67, 4.5, "below the collar, D - 1 over DC = 8"},
        {2, L"DELVOS", With(kHeaded), 0.8 * 73, 5, "shank 9.8 marked with D = 10"},
        {2, L"DKSQ", With(kHeaded), 0.8 * 67, 4.5, "shank 9.8 marked with D - 1"},
        {3, L"DOPU", With(kHeadless, {L"WSC=1"}), 0.8 * 26.5, 4.5, "full shank marked with D - 1"},
        {3, L"DOPS", With(kHeadless), 0.8 * 60, 5, "shank 9 marked with D = 10"},
        {3, L"DOPUS", With(kHeadless), 0.8 * 52, 4.5, "below the collar, D - 1 = shank"},
    };
    const std::wstring order = L"M-1234";
    std::vector<double> unmarked;
    {
        EngravingOff off;
        for (const Case& c : cases)
            unmarked.push_back(BuildPart(c.classType, c.type, order, c.dims).Volume());
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.why);
        const Built b = BuildPart(c.classType, c.type, order, c.dims);
        ExpectValidSolids(b, 1, c.why);
        // The text box as the wrapper sizes it: n characters at width ratio 0.7.
        const double n = static_cast<double>(order.size());
        double g = c.g, T = g * 0.7 * n + 0.1 * g * 0.7 * (n - 1);
        if (T > c.w) {
            T = c.w;
            g = c.w / (n * 0.7);
        }
        const double removed = unmarked[i] - b.Volume();
        EXPECT_GT(removed, 0.02 * T * g * 0.1) << "nothing cut";
        EXPECT_LT(removed, 1.3 * T * g * 0.1) << "cut deeper than 0.1";
    }
}

namespace {

// Distance along the ray to the first face of the part it meets; -1 when none.
double FirstFaceAt(const Built& b, const SPAposition& p, const SPAvector& v, FACE** face = nullptr) {
    double best = -1;
    for (BODY* body : b.bodies) {
        ENTITY_LIST hits;
        std::vector<double> params;
        if (!api_ray_fire(AsEntity(body), p, SPAunit_vector(v), 1e-4, 1, hits, &params,
                          ray_filter::faces)
                 .ok() ||
            hits.count() == 0 || params.empty())
            continue;
        if (best < 0 || params[0] < best) {
            best = params[0];
            if (face) *face = AsFace(hits[0]);
        }
    }
    return best;
}

}  // namespace

// The bolt holes of the locking block by its width: a ray up from below the
// bottom at each place meets the hole's blind end (z = 0, 21 up) where a hole
// is, and the bottom face (1 up) where none is.
TEST(PinsSweep, LockingBlockHolesFollowTheWidth) {
    struct Case {
        const wchar_t* type;
        Pairs dims;
        std::vector<double> holes, solid;  // y positions at x = 0
    };
    const Case cases[] = {
        {L"BRE", With(kLocking, {L"A=27"}), {0}, {-9, 9}},
        {L"BRE", With(kLocking, {L"A=28"}), {-6.5, 6.5}, {0}},
        {L"BRESF", With(kLocking, {L"L=30"}), {0}, {-7.5, 7.5}},
        {L"BRESF", With(kLocking, {L"L=31"}), {-7.5, 7.5}, {0}},
        {L"BRE", With(kLocking, {L"A=120", L"aa=10"}), {0, -50, 50}, {-25, 25}},
        // a2 = 57.5 for A = 155: the outer pair at ±(57.5 - 77.5).
        {L"BRE", With(kLocking, {L"A=155", L"aa=10"}), {0, -67.5, 67.5, -20, 20}, {-40, 40}},
        {L"BRE", With(kLocking, {L"A=210", L"aa=10"}), {}, {0, -20, 20, -95, 95}},
        // a1 given: a = a1 = 9, holes at ±(9 - 15).
        {L"BRE", With(kLocking, {L"a1=9"}), {-6, 6}, {0}},
    };
    EngravingOff off;
    for (const Case& c : cases) {
        const Built b = BuildPart(7, c.type, L"H1", c.dims);
        ExpectValidSolids(b, 1, "block");
        for (double y : c.holes)
            EXPECT_NEAR(FirstFaceAt(b, SPAposition(0, y, -21), SPAvector(0, 0, 1)), 21, 1e-6)
                << "hole expected at y = " << y;
        for (double y : c.solid)
            EXPECT_NEAR(FirstFaceAt(b, SPAposition(0, y, -21), SPAvector(0, 0, 1)), 1, 1e-6)
                << "no hole expected at y = " << y;
    }
}

// The two ball-seat grooves cross at (-l1 - 0.75, 0, -10.075) before they are
// turned by G onto the slanted end (A = 30, T = 20, l1 = 15, G = 10): after
// the turn about (-15, 0, -0.15) that point lies 0.75 outside the slanted
// face, so a ray towards the face along its normal meets material 1.25 past
// it (the groove's radius) instead of 0.75.
TEST(PinsSweep, BallSeatGroovesCrossOnTheSlantedEnd) {
    const double G = 10 * kPi / 180;
    const double vx = -0.75, vz = -10.075 + 0.15;  // crossing point from the pivot
    const SPAposition cross(-15 + vx * std::cos(G) - vz * std::sin(G), 0,
                            -0.15 + vx * std::sin(G) + vz * std::cos(G));
    const SPAvector outward(-std::cos(G), 0, -std::sin(G));  // the slanted face's normal
    const SPAposition from = cross + 5 * outward;
    struct Case {
        const wchar_t* type;
        double depth;
    };
    const Case cases[] = {{L"BRE", 5.75}, {L"SMBRE", 5.75}, {L"BREMM", 6.25}, {L"BRESM", 6.25}};
    EngravingOff off;
    for (const Case& c : cases) {
        const Built b = BuildPart(7, c.type, L"G1", With(kLocking));
        ExpectValidSolids(b, 1, CString(c.type).utf8());
        EXPECT_NEAR(FirstFaceAt(b, from, -outward), c.depth, 1e-4) << CString(c.type).utf8();
    }
}

// Features found where the dimensions put them: a ray from outside meets the
// part at the distance worked out by hand. Unmarked.
TEST(PinsSweep, FeaturesWhereWorkedOut) {
    struct Case {
        int classType;
        const wchar_t* type;
        Pairs dims;
        SPAposition from;
        SPAvector along;
        double at;
        const char* what;
    };
    const double t10 = std::tan(10 * kPi / 180), t15 = std::tan(15 * kPi / 180);
    const double crown = std::sin(20 * kPi / 180) * 7.5;  // cone height of the crown
    const Pairs taperPin = Dims({L"D=10", L"H=15", L"T=5", L"L=60"});
    const Pairs flatEndPin =
        Dims({L"D=10", L"L=50", L"S=3", L"N=10", L"H=2", L"F=20", L"M=4", L"L1=8", L"C=0.5"});
    const Case cases[] = {
        // Headed pin (H = 15, T = 5): conical top of 15 degrees, or flat.
        {1, L"DOMAR", With(kHeaded), {5, 0, 10}, {0, 0, -1}, 5 + 5 * t15, "cone at r = 5"},
        {1, L"DOMAR", With(kHeaded, {L"A=0"}), {5, 0, 10}, {0, 0, -1}, 5, "flat top"},
        {1, L"DOMAR", With(kHeaded), {0, 0, -90}, {0, 0, 1}, 12, "ball end flat at -78"},
        {1, L"DOMAR-A", With(kHeaded), {0, 0, -90}, {0, 0, 1}, 10, "whole ball to -80"},
        {1, L"DOMARPS", With(kHeaded), {10, 0, -4}, {-1, 0, 0}, 5, "collar 10 across"},
        {1, L"DOMARPS", With(kHeaded), {10, 0, -20}, {-1, 0, 0}, 5.5, "shank 9 across"},
        // Plain head with a 10 degree flat on +y, and a 20 degree crown.
        {2, L"DELVO", With(kHeaded, {L"ATC_A=-1", L"KAC_A=10"}), {0, 7, 10}, {0, 0, -1},
         5 + 7 * t10, "head flat"},
        {2, L"DELVO", With(kHeaded, {L"ATC_A=-1", L"KAC_A=10"}), {0, -7, 10}, {0, 0, -1}, 5,
         "head top beside the flat"},
        {2, L"DELVO", With(kHeaded, {L"DAC=20"}), {5, 0, 10}, {0, 0, -1}, 5 + crown * 5 / 7.5,
         "crown at r = 5"},
        {2, L"TIWU-MWF-908186-DKQ", With(kHeaded), {10, 0, -1}, {-1, 0, 0}, 6, "undercut 1 deep"},
        {2, L"B-DKQ", With(kHeaded), {10, 0, -1}, {-1, 0, 0}, 5, "no undercut"},
        // Headless pin: flats at x = ±4 from z = -35 to -50, on order also at y = ±4;
        // tapped hole M6 in the top, 10 thread and a drill point at 13.26.
        {3, L"DOPU", With(kHeadless), {10, 0, -40}, {-1, 0, 0}, 6, "flat facing +x"},
        {3, L"DOPU", With(kHeadless), {0, 10, -40}, {0, -1, 0}, 5, "no flat facing +y"},
        {3, L"DOPU", With(kHeadless, {L"WSC=1"}), {0, 10, -40}, {0, -1, 0}, 6, "flat facing +y"},
        {3, L"DOPU", With(kHeadless), {10, 0, -30}, {-1, 0, 0}, 5, "above the flats"},
        {3, L"DOPH", With(kHeadless), {0, 0, 10}, {0, 0, -1},
         10 + 10 + 1.5 + 0.0375 * 6 + std::tan(31 * kPi / 180) * 0.425 * 6, "drill point"},
        {3, L"DOPH", With(kHeadless), {0, 0, -5}, {0, 1, 0}, 3, "thread 6 across"},
        // Hexagon socket 5 deep in the flat end at -63.
        {3, L"DOPHX", With(kHeadless), {0, 0, -70}, {0, 0, 1}, 12, "socket floor"},
        {3, L"DOPHX", With(kHeadless), {0, 0, -62}, {1, 0, 0}, 2.5, "socket flat"},
        // Bar with sockets 5 across flats, 5 deep, at both ends.
        {5, L"DIVOL", Dims({L"M=10", L"L=40", L"B=5"}), {0, 0, -5}, {0, 0, 1}, 10, "socket floor"},
        {5, L"DIVOL", Dims({L"M=10", L"L=40", L"B=5"}), {0, 0, 45}, {0, 0, -1}, 10, "socket floor"},
        // Taper-tip pin: undercut 0.5 deep below the head; the tip narrows
        // 0.0523599 in radius per unit from z = -45.
        {18, L"BEKRA", taperPin, {10, 0, -1}, {-1, 0, 0}, 5.5, "undercut"},
        {18, L"BEKRA", taperPin, {10, 0, -30}, {-1, 0, 0}, 5, "shank"},
        {18, L"BEKRA", taperPin, {10, 0, -54}, {-1, 0, 0}, 5 + 0.05235987755982988 * 9, "tip"},
        // Flat-end pin: deep flat (x = 3) from -10 to -30, shallow (x = 4.5)
        // above; the M4 tapped hole in the flat end at -53: thread 8 deep,
        // tap drill 3.4 across beyond it.
        {19, L"BITRO", flatEndPin, {10, 0, -20}, {-1, 0, 0}, 7, "deep flat"},
        {19, L"BITRO", flatEndPin, {10, 0, -5}, {-1, 0, 0}, 5.5, "shallow flat"},
        {19, L"BITRO", flatEndPin, {10, 0, -40}, {-1, 0, 0}, 5, "below the flats"},
        {19, L"BITRO", flatEndPin, {0, 0, -50}, {1, 0, 0}, 2, "thread"},
        {19, L"BITRO", flatEndPin, {0, 0, -44}, {1, 0, 0}, 1.7, "tap drill"},
        // Bent bar: M6 tapped hole in the top, 12 thread and 15 to the drill
        // point; the leaning part's -y face at z = -45 lies tan 10° · 15 over.
        {10, L"DORFE", With(kBent), {0, 0, 10}, {0, 0, -1}, 25, "drill point"},
        {10, L"DORFE", With(kBent), {0, -20, -45}, {0, 1, 0}, 15 + 15 * t10, "leaning face"},
        {10, L"DORFE", With(kBent, {L"K=0"}), {0, -20, -45}, {0, 1, 0}, 15, "straight face"},
    };
    EngravingOff off;
    for (const Case& c : cases) {
        const Built b = BuildPart(c.classType, c.type, L"F1", c.dims);
        ExpectValidSolids(b, 1, c.what);
        EXPECT_NEAR(FirstFaceAt(b, c.from, c.along), c.at, 1e-4) << c.what;
    }
}

// Dimensions a build sets or derives come back in the record.
TEST(PinsSweep, DerivedDimensionsComeBackInTheRecord) {
    struct Case {
        int classType;
        const wchar_t* type;
        Pairs dims;
        double ModelParam::*field;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {3, L"DOPM", With(kHeadless, {L"D=12", L"MLC=1"}), &ModelParam::E, 14, "stud length"},
        {3, L"DOPM", With(kHeadless, {L"D=12", L"MLC=1"}), &ModelParam::l, 12, "stud thread"},
        {3, L"DOPM", With(kHeadless, {L"D=18", L"MLC=1"}), &ModelParam::E, 27, "stud length"},
        {3, L"DOPM", With(kHeadless, {L"E=16"}), &ModelParam::E, 16, "stud length as sent"},
        {7, L"BRE", With(kLocking, {L"A=155", L"aa=10"}), &ModelParam::a2, 57.5, "outer pair"},
        {7, L"BRE", With(kLocking, {L"A=195", L"aa=10"}), &ModelParam::a2, 72.5, "outer pair"},
        {7, L"BRE", With(kLocking, {L"a1=9"}), &ModelParam::a, 9, "pair offset from a1"},
        {7, L"BRE", With(kLocking), &ModelParam::T, 8, "T after marking"},
        {10, L"DORFE", With(kBent), &ModelParam::M, 6, "tapped hole size"},
        {10, L"DORFE", With(kBent), &ModelParam::T, 8, "T after marking"},
        {10, L"DORFE", With(kBent), &ModelParam::F, 30, "straight part"},
        {18, L"BEKRA", Dims({L"D=10", L"H=15", L"T=5", L"L=60", L"E=3"}), &ModelParam::E, 10, "tip"},
        {1, L"DOMARS", With(kHeaded), &ModelParam::f, 10, "f back to D"},
        {1, L"DPS", With(kHeaded, {L"N=1"}), &ModelParam::N, 2, "collar length raised to 2"},
        {2, L"B-DKQ", With(kHeaded), &ModelParam::S, 5, "ball kept whole"},
        {2, L"DELVOS", With(kHeaded), &ModelParam::f, 10, "f back to D"},
    };
    EngravingOff off;
    for (const Case& c : cases) {
        const Built b = BuildPart(c.classType, c.type, L"R1", c.dims);
        ExpectValidSolids(b, 1, c.what);
        EXPECT_DOUBLE_EQ(b.rec.*c.field, c.expected) << c.what;
        EXPECT_EQ(b.rec.OutPos[0], 0);
        EXPECT_EQ(b.rec.OutPos[1], 0);
        EXPECT_EQ(b.rec.OutPos[2], 0);
    }
}

namespace {

const Pairs kGraupF10 = Dims({L"n=30", L"f=10", L"H=30", L"hh=10", L"L=30", L"T=10", L"S=35", L"d=6.2"});
const Pairs kGraupF12 = Dims({L"n=30", L"f=12", L"H=30", L"hh=10", L"L=30", L"T=10", L"S=35", L"d=6.2"});
const rgb_color kAttr255(200, 100, 50);
const rgb_color kBodyColour(200 / 255.0, 100 / 255.0, 50 / 255.0);
const rgb_color kBlack(0, 0, 0);

bool SameColour(const rgb_color& a, const rgb_color& b) {
    return std::fabs(a.red - b.red) < 1e-6 && std::fabs(a.green - b.green) < 1e-6 &&
           std::fabs(a.blue - b.blue) < 1e-6;
}

std::string Show(const rgb_color& c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
           std::to_string(c.blue) + ")";
}

}  // namespace

// The block assembly's faces as a user sees them: the centre block, its hole
// and the cores' ends black, the side blocks in the attribute colour. Where a
// painted stub pin merges with the unpainted core of the same diameter into
// one cylindrical face, the core (the larger piece) decides: no paint.
TEST(PinsSweep, BlockAssemblyFacesKeepTheirOwnColours) {
    struct Ray {
        SPAposition from;
        SPAvector along;
        double at;  // distance to the face
        bool black;
        const char* face;
    };
    auto common = [](double f) {
        return std::vector<Ray>{
            {{0, -10, 5}, {0, 1, 0}, 10 - f / 2, true, "centre block -y side"},
            {{0, 10, 5}, {0, -1, 0}, 10 - f / 2, true, "centre block +y side"},
            {{5, 0, 20}, {0, 0, -1}, 10, true, "centre block top"},
            {{5, 0, -30}, {0, 0, 1}, 12, true, "centre block bottom"},
            {{-14.5, 4, 5}, {1, 0, 0}, 0.5, true, "centre block end"},
            {{14.5, 4, 5}, {-1, 0, 0}, 0.5, true, "centre block other end"},
            {{0, 0, 5}, {0, 1, 0}, 3.1, true, "vertical hole"},
            {{0, 3.35, 20}, {0, 0, -1}, 10.25, true, "hole's top chamfer"},
            {{-30, 0, 0}, {1, 0, 0}, 5.5, true, "core end"},
            {{30, 0, 0}, {-1, 0, 0}, 5.5, true, "other core end"},
            {{-30, 10, 0}, {1, 0, 0}, 5, false, "side block outer face"},
            {{-20, 10, 30}, {0, 0, -1}, 15, false, "side block top"},
            {{-20, 0, 0}, {0, 0, 1}, 3, false, "core, from inside it"},
        };
    };
    struct Case {
        const char* what;
        Pairs dims;
        double f;
        std::vector<Ray> stub;
    };
    const Case cases[] = {
        // Stub 6 across = core 6.0 across: one cylinder from the centre block
        // to the core's end, the core's 9.5 long piece outweighing the stub's 1.
        {"F10", kGraupF10, 10, {{{-14.5, 0, 20}, {0, 0, -1}, 17, false, "stub merged with the core"}}},
        // Stub 7.2 across, core 6.0: the stub's face stays as painted.
        {"F12", kGraupF12, 12, {{{-14.5, 0, 20}, {0, 0, -1}, 16.4, true, "stub"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built b = BuildPart(11, L"GRAUP", L"GRAUP-30", c.dims, kAttr255);
        ExpectValidSolids(b, 1, c.what);
        std::vector<Ray> rays = common(c.f);
        rays.insert(rays.end(), c.stub.begin(), c.stub.end());
        for (const Ray& r : rays) {
            FACE* face = nullptr;
            EXPECT_NEAR(FirstFaceAt(b, r.from, r.along, &face), r.at, 1e-4) << r.face;
            ASSERT_NE(face, nullptr) << r.face;
            rgb_color got;
            ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(face), got)) << r.face;
            EXPECT_TRUE(SameColour(got, r.black ? kBlack : kBodyColour)) << r.face << " " << Show(got);
        }
    }
}

// The painted faces reach the files a CAD system opens: the STEP product
// carries both the attribute colour and black, and so do the glTF materials.
TEST(PinsSweep, BlockAssemblyColoursReachStepAndGltf) {
    const Built b = BuildPart(11, L"GRAUP", L"GRAUP-30-F10", kGraupF10, kAttr255);
    ExpectValidSolids(b, 1, "assembly");
    const fs::path dir = fs::temp_directory_path() / ("kelvara-pins-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string step = (dir / "graup.step").string(), glb = (dir / "graup.glb").string();

    ASSERT_TRUE(api_export_step(b.model.get(), step).ok());
    std::vector<step_product_info> products;
    ASSERT_TRUE(api_read_step_products(step, products).ok());
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].name, L"GRAUP-30-F10_1");
    EXPECT_TRUE(products[0].has_solid);
    EXPECT_NEAR(products[0].volume, b.Volume(), 1e-3 * b.Volume());
    auto has = [&](const rgb_color& want) {
        for (const rgb_color& c : products[0].colours)
            if (SameColour(c, want)) return true;
        return false;
    };
    EXPECT_TRUE(has(kBlack));
    EXPECT_TRUE(has(kBodyColour));

    // glTF: the JSON chunk's materials, as base colour factors.
    ASSERT_TRUE(api_export_gltf(b.model.get(), glb).ok());
    std::ifstream in(glb, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 20u);
    uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, bytes.data() + 12, 4);
    const std::string json = bytes.substr(20, jsonLength);
    std::set<std::string> factors;
    const std::string key = "\"baseColorFactor\"";
    for (size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        const size_t open = json.find('[', at), close = json.find(']', at);
        factors.insert(json.substr(open, close - open + 1));
    }
    EXPECT_GE(factors.size(), 2u) << json;
    bool black = false;
    for (const std::string& f : factors) {
        double r = -1, g = -1, bl = -1;
        if (std::sscanf(f.c_str(), "[%lf,%lf,%lf", &r, &g, &bl) == 3 && r == 0 && g == 0 && bl == 0)
            black = true;
    }
    EXPECT_TRUE(black) << json;
    std::error_code ec;
    fs::remove_all(dir, ec);
}
