// The xodal series: the template stem of every series code and key, every
// catalog row built from the sample installation with engraving on and off
// (every body of its file, valid, named and coloured, the same boxes either
// way, the part number cut into the bodies its row names and nowhere else),
// where the texts land, the final turns, and the alteration loop.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "InstallPaths.h"
#include "MOC_Modelxodal.h"
#include "TessalySeries.h"
#include "tessaly_build.h"

using namespace tessaly;

namespace {

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (r.classType == 38) rows.push_back(r);
    return rows;
}

// A record of the Type and one key.
ModelParam Record(const std::string& type, const std::string& key = "", const std::string& value = "") {
    ModelParam p;
    p.Type = CString(Wide(type).c_str());
    if (key == "No") p.No = CString(Wide(value).c_str());
    if (key == "D") p.D = std::stod(value);
    if (key == "D1") p.D1 = std::stod(value);
    return p;
}

// The shared imports, opened up for the test.
class Importer : public MOC_Model {
public:
    using MOC_Model::ImportList;
};

int BodiesInFile(const CString& stem) {
    kernel_scope scope;
    Importer m;
    ENTITY_LIST list;
    m.ImportList(stem, list);
    return list.count();
}

}  // namespace

TEST(XodalStems, EverySeriesCodeAndKeyPicksItsFile) {
    struct Case {
        const char* type;
        const char* key;
        const char* value;
        const wchar_t* stem;  // empty: no file
    };
    const Case cases[] = {
        {"GORQTA", "D1", "16", L"Cv_gorqta1"}, {"GORQTA", "D1", "20", L"Cv_gorqta2"},
        {"GORQTA", "D1", "25", L"Cv_gorqta3"}, {"GORQTA", "D1", "30", L"Cv_gorqta4"},
        {"GORQTA", "D1", "16.0001", L""},
        {"GORQ", "No", "10", L"Cv_gorq1"},     {"GORQ", "No", "13", L"Cv_gorq2"},
        {"GORQ", "No", "16", L"Cv_gorq3"},     {"G-GORQ", "No", "20", L"Cv_gorq4"},
        {"GORQ", "No", "12", L""},             {"GORQ", "No", "13.0", L""},
        {"GORA", "D", "10", L"Cv_gora1"},      {"GORA", "D", "13", L"Cv_gora2"},
        {"GORA", "D", "16", L"Cv_gora3"},      {"G-GORA", "D", "20", L"Cv_gora4"},
        {"GORA", "D", "15", L""},
        {"GORUQ", "No", "10", L"Cv_goruq1"},   {"GORUQ", "No", "13", L"Cv_goruq2"},
        {"GORUQ", "No", "16", L"Cv_goruq3"},   {"GORUQ", "No", "20", L"Cv_goruq4"},
        {"GORUA", "D", "10", L"Cv_gorua1"},    {"GORUA", "D", "13", L"Cv_gorua2"},
        {"GORUA", "D", "16", L"Cv_gorua3"},    {"GORUA", "D", "20", L"Cv_gorua4"},
        // G-GORUA takes its base series' files.
        {"G-GORUA", "D", "13", L"Cv_gorua2"},  {"G-GORUA", "D", "12", L""},
        {"GILMO", "No", "40", L"Cv_GILMO1"},   {"GILMO", "No", "50", L"Cv_GILMO2"},
        {"GILMO", "No", "45", L""},
        {"GEVKY", "", "", L"Cv_gevky"},        {"GEVTY", "", "", L"Cv_gevty"},
        {"GEVNY", "", "", L"Cv_gevny"},
        {"GORM", "", "", L"Cv_gorm"},          {"G-GORM", "", "", L"Cv_gorm"},
        {"GORN", "", "", L"Cv_gorn"},          {"G-GORN", "", "", L"Cv_gorn"},
        {"GEVT", "", "", L"Cv_gevt"},          {"G-GEVT", "", "", L"Cv_gevt"},
        {"GEVTM", "", "", L"Cv_gevtm"},        {"G-GEVTM", "", "", L"Cv_gevtm"},
        {"GEVTN", "", "", L"Cv_gevtn"},        {"G-GEVTN", "", "", L"Cv_gevtn"},
        {"GEVK", "", "", L"Cv_gevk"},          {"G-GEVK", "", "", L"Cv_gevk"},
        {"GEVKM", "", "", L"Cv_gevkm"},        {"G-GEVKM", "", "", L"Cv_gevkm"},
        {"GEVKN", "", "", L"Cv_gevkn"},        {"G-GEVKN", "", "", L"Cv_gevkn"},
        {"GEVN", "", "", L"Cv_gevn"},          {"G-GEVN", "", "", L"Cv_gevn"},
        {"GEVNM", "", "", L"Cv_gevnm"},        {"G-GEVNM", "", "", L"Cv_gevnm"},
        {"GEVNN", "", "", L"Cv_gevnn"},        {"G-GEVNN", "", "", L"Cv_gevnn"},
        {"GORT-TO", "", "", L"Cv_gort-to"},    {"G-GORT-TO", "", "", L"Cv_gort-to"},
        {"GORT-PO", "", "", L"Cv_gort-po"},    {"G-GORT-PO", "", "", L"Cv_gort-po"},
        {"GORT-VA", "", "", L"Cv_gort-va"},    {"G-GORT-VA", "", "", L"Cv_gort-va"},
        {"GORM-PO", "", "", L"Cv_gorm-po"},    {"GORM-TO", "", "", L"Cv_gorm-to"},
        {"G-GORM-PO", "", "", L"cv_G-GORM-PO"}, {"G-GORM-TO", "", "", L"cv_G-GORM-TO"},
        {"GORTY-PO", "", "", L"Cv_gorty-po"},  {"GORTY-VA", "", "", L"Cv_gorty-va"},
        // The Type text itself.
        {"G-GORTY-PO", "", "", L"G-GORTY-PO"}, {"G-GORTY-VA", "", "", L"G-GORTY-VA"},
        {"G-GEVKY", "", "", L"G-GEVKY"},       {"G-GEVTY", "", "", L"G-GEVTY"},
        {"G-GEVNY", "", "", L"G-GEVNY"},
        // Codes outside the table, compared exactly.
        {"GORQT", "", "", L""},                {"gevky", "", "", L""},
        {"GEVKY ", "", "", L""},               {"G-GORTY", "", "", L""},
        {"", "", "", L""},
    };
    std::set<std::string> codes;
    for (const Case& c : cases) {
        const ModelParam p = Record(c.type, c.key, c.value);
        EXPECT_EQ(XodalStem(p), CString(c.stem)) << c.type << " " << c.key << " " << c.value;
        if (*c.stem) codes.insert(c.type);
    }
    EXPECT_EQ(codes.size(), 51u);
    EXPECT_EQ(XodalStemSizes(Record("GORQ", "No", "12")), CString(L"Type GORQ No 12"));
    EXPECT_EQ(XodalStemSizes(Record("GORA", "D", "16.5")), CString(L"Type GORA D=16.5"));
    EXPECT_EQ(XodalStemSizes(Record("GORQTA", "D1", "18")), CString(L"Type GORQTA D1=18"));
    EXPECT_EQ(XodalStemSizes(Record("GEVKA")), CString(L"Type GEVKA"));
}

TEST(XodalStems, EveryCatalogRowFindsItsFileThroughThePathRules) {
    // The stems are written in mixed case ("Cv_gorq2", "cv_G-GORM-PO"); the
    // installation's folder is matched ignoring case, the exact name first.
    std::set<std::wstring> files;
    for (const auto& r : Rows()) {
        const CString stem = XodalStem(BuildRecord(Request::From(r)));
        EXPECT_FALSE(TemplatePath(template_folder::Tessaly, stem).IsEmpty()) << r.Where();
        files.insert(Wide(stem.utf8()));
    }
    EXPECT_EQ(files.size(), 50u);
    EXPECT_FALSE(TemplatePath(template_folder::Tessaly, CString(L"CV_GORQ2")).IsEmpty());
    EXPECT_FALSE(TemplatePath(L"/preview_jap/Template/tessaly/", CString(L"cv_g-gorm-po")).IsEmpty());
}

TEST(XodalBuild, NoFileGivesNoModelAndSaysWhy) {
    struct Case {
        const char* type;
        const char* key;
        const char* value;
        const wchar_t* says;
    };
    const Case cases[] = {
        {"GORQ", "No", "12", L"Cannot build xodal: no template for Type GORQ No 12"},
        {"GORA", "D", "15", L"Cannot build xodal: no template for Type GORA D=15"},
        {"GEVKA", "", "", L"Cannot build xodal: no template for Type GEVKA"},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = 38;
        q.Set("Type", c.type).Set("Order", "X-1");
        if (*c.key) q.Set(c.key, c.value);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.type;
        ASSERT_EQ(built->messages.size(), 1u) << c.type;
        EXPECT_EQ(built->messages[0], c.says);
    }
    RootSwitch root("/nonexistent-kelvara-root");
    Request q;
    q.classType = 38;
    q.Set("Type", "G-GEVKY").Set("Order", "X-1");
    const auto built = Build(q);
    EXPECT_EQ(built->model, nullptr);
    ASSERT_EQ(built->messages.size(), 1u);
    EXPECT_EQ(built->messages[0], L"Cannot build xodal: the template G-GEVKY is not installed");
}

namespace {

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

class XodalCatalog : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(XodalCatalog, EveryBodyOfTheFileWithTheTextOnlyWhereTheRowPutsIt) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const ModelParam rec = BuildRecord(q);
    const int bodies = BodiesInFile(XodalStem(rec));
    ASSERT_GT(bodies, 0);
    const auto off = BuildWithoutEngraving(q);
    const auto on = Build(q);
    for (const auto* built : {off.get(), on.get()}) {
        EXPECT_TRUE(built->messages.empty()) << CString(built->messages.front()).utf8();
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), static_cast<size_t>(bodies));
        for (size_t k = 0; k < leaves.size(); ++k) {
            EXPECT_EQ(leaves[k].name, Wide(r.order) + L"_" + std::to_wstring(k + 1));
            std::string why;
            EXPECT_TRUE(api_check_solid(leaves[k].body, &why)) << "body " << k + 1 << ": " << why;
            rgb_color c;
            ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[k].body), c));
            EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
        }
    }
    // The bodies the rows mark, and how much a text 0.1 deep can take at most.
    std::map<int, double> most;
    for (const XodalText& t : XodalTexts(rec)) most[t.body] += 0.1 * t.maxWidth * t.g;
    // G-GORTY-PO shares its file with the GORTY series, whose block is 56
    // wide: the face the row expects at y = -25 lies 3 inside it, so the text
    // is sunk 3.1 deep.
    const double deep = r.type == "G-GORTY-PO" ? 31 : 1;
    const auto plain = off->Leaves(), marked = on->Leaves();
    for (size_t k = 0; k < plain.size(); ++k) {
        SCOPED_TRACE("body " + std::to_string(k + 1));
        const Box a = BoxOf(plain[k].body), b = BoxOf(marked[k].body);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a.lo.coordinate(i), b.lo.coordinate(i), 1e-6);
            EXPECT_NEAR(a.hi.coordinate(i), b.hi.coordinate(i), 1e-6);
        }
        const double lost = VolumeOf(plain[k].body) - VolumeOf(marked[k].body);
        const int n = static_cast<int>(k) + 1;
        if (!most.count(n)) {
            EXPECT_NEAR(lost, 0, 1e-6);
            continue;
        }
        EXPECT_GT(lost, 1e-3) << "no part number cut: does the file have material under the text?";
        EXPECT_LT(lost, most[n] * deep);
    }
}

INSTANTIATE_TEST_SUITE_P(Tessaly, XodalCatalog, ::testing::ValuesIn(Rows()), TestName);

TEST(XodalCatalogRows, EverySeriesCodeAndKeyValueHasARow) {
    std::set<std::string> codes;
    std::set<std::string> keyed;
    for (const auto& r : Rows()) {
        codes.insert(r.type);
        for (const auto& kv : r.dims)
            if (kv.first == "No" || kv.first == "D" || kv.first == "D1") keyed.insert(r.type + " " + kv.second);
    }
    EXPECT_EQ(codes.size(), 51u);
    // GORQTA, GORQ, G-GORQ, GORA, G-GORA, GORUQ, GORUA, G-GORUA four each, GILMO two.
    EXPECT_EQ(keyed.size(), 34u);
}

namespace {

// What the part number took from body `n` (1 the first): the engraved build
// subtracted from the plain one.
Box CutOf(const catalog::Row& r, size_t n, double* volume = nullptr) {
    const Request q = Request::From(r);
    const auto plain = BuildWithoutEngraving(q);
    const auto marked = Build(q);
    EXPECT_GE(plain->Leaves().size(), n);
    EXPECT_GE(marked->Leaves().size(), n);
    if (plain->Leaves().size() < n || marked->Leaves().size() < n) return Box{};
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    EXPECT_TRUE(api_copy_body(plain->Leaves()[n - 1].body, removed).ok());
    EXPECT_TRUE(api_copy_body(marked->Leaves()[n - 1].body, kept).ok());
    EXPECT_TRUE(api_subtract(kept, removed).ok());
    if (volume) *volume = VolumeOf(removed);
    return BoxOf(removed);
}

const catalog::Row& RowOf(const std::string& order) {
    static const std::vector<catalog::Row> rows = Rows();
    for (const auto& r : rows)
        if (r.order == order) return r;
    throw std::runtime_error("no catalog row " + order);
}

struct Window {
    double lo[3], hi[3];
};

void ExpectWithin(const Box& cut, const Window& w) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(cut.lo.coordinate(i), w.lo[i] - 1e-3) << "axis " << i;
        EXPECT_LE(cut.hi.coordinate(i), w.hi[i] + 1e-3) << "axis " << i;
    }
}

}  // namespace

TEST(XodalMarking, TextsLandWhereTheirRowsPutThem) {
    struct Case {
        const char* order;
        size_t body;
        Window where;
        double minLength;  // along the text line, which runs along x
    };
    const Case cases[] = {
        // GORA D 16: round the pin (16 across) on its -y side, at most 15
        // long, centred 12.5 along it.
        {"GORA16", 1, {{5, -8, -8}, {20, 0, 8}}, 5},
        // GEVNY at (75, -3, 0), then turned a quarter about x: the underside
        // is now the face y = 0.
        {"GEVNY1", 1, {{30, 0, -4.5}, {120, 0.1, -1.5}}, 10},
        // G-GEVNY at (-75, -3, 5.5), not turned afterwards.
        {"G-GEVNY1", 1, {{-120, -4.5, 5.4}, {-30, -1.5, 5.5}}, 10},
        // G-GORM-PO: the cover plate (fifth body) at (-15, -30) and the
        // housing's front at z = -15, both on y = -30 before the last quarter
        // turn about -y, which takes (x, y, z) to (-z, y, x).
        {"G-GORM-PO1", 5, {{-13.2, -30, -22.5}, {13.2, -29.9, -7.5}}, 0},
        {"G-GORM-PO1", 1, {{7.5, -30, -13.2}, {22.5, -29.9, 13.2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " body " + std::to_string(c.body));
        double volume = 0;
        const Box cut = CutOf(RowOf(c.order), c.body, &volume);
        ASSERT_GT(volume, 1e-3);
        ExpectWithin(cut, c.where);
        EXPECT_GT(cut.hi.x() - cut.lo.x(), c.minLength);
    }
}

TEST(XodalMarking, FourBodiesWhereTheFifthIsMarkedTakeNoText) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kelvara-xodal-root-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(KELVARA_SAMPLE_ROOT, dir, fs::copy_options::recursive);
    const fs::path folder = dir / "Preview_JAP" / "template" / "Tessaly";
    fs::copy_file(folder / "Sample_GormPoFourBodies.stp", folder / "Cv_gorm-po.stp",
                  fs::copy_options::overwrite_existing);
    {
        RootSwitch root(dir.string());
        Request q;
        q.classType = 38;
        q.Set("Type", "GORM-PO").Set("Order", "GORM-PO1");
        const auto built = Build(q);
        EXPECT_TRUE(built->messages.empty());
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), 4u);
        // The housing (40 x 60 x 30) is whole, and valid.
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
        EXPECT_NEAR(VolumeOf(leaves[0].body), 40 * 60 * 30, 1e-6);
    }
    fs::remove_all(dir);
}

TEST(XodalOrientation, ImportTurnThenTheSeriesFinalTurns) {
    // Boxes worked out from the sample files' extents in the imported frame
    // and the series' final turns.
    struct Case {
        const char* order;
        Window box;
    };
    const Case cases[] = {
        // x 0..71.5, y -12.5..0, z -10..0, then a quarter about x: (x, -z, y).
        {"GEVKY1", {{0, 0, -12.5}, {71.5, 10, 0}}},
        // The G- form keeps the import turn only.
        {"G-GEVKY1", {{0, -12.5, -10}, {71.5, 0, 0}}},
        // x 0..7.5, y -54..0, z 0..16; a quarter about y: (z, y, -x); a quarter
        // about -z: (y, -x, z).
        {"GEVK1", {{-54, -16, -7.5}, {0, 0, 0}}},
        // x 0..8, y -5..5, z -250..0; a quarter about -x: (x, z, -y).
        {"GEVN1", {{0, -250, -5}, {8, 0, 5}}},
        // x 0..7, y -5..5, z -250..0; half a turn about z, a quarter about x.
        {"GORT-VA1", {{-7, 0, -5}, {0, 250, 5}}},
        // x -30..0, y -20..20, z -12..12; a quarter about -y: (-z, y, x).
        {"GORT-PO30", {{-12, -20, -30}, {12, 20, 0}}},
        // G-GORT-PO has no final turn.
        {"G-GORT-PO30", {{-30, -20, -12}, {0, 20, 12}}},
        // The file's pin along z lies along x: head 24 across from -6, pin to 40.
        {"GORQTA16-40", {{-6, -12, -12}, {40, 12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        for (bool engrave : {false, true}) {
            const Request q = Request::From(RowOf(c.order));
            const auto built = engrave ? Build(q) : BuildWithoutEngraving(q);
            ASSERT_NE(built->model, nullptr);
            const Box box = BoxOf(built->Leaves());
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(box.lo.coordinate(i), c.box.lo[i], 1e-3) << "axis " << i;
                EXPECT_NEAR(box.hi.coordinate(i), c.box.hi[i], 1e-3) << "axis " << i;
            }
        }
    }
}

TEST(XodalAlterations, SCIsPassedOverAndTheOthersCutInOrderIntoTheFirstBody) {
    struct Case {
        std::vector<const wchar_t*> add;
        const wchar_t* last;  // the alteration cut last
    };
    const Case cases[] = {
        {{L"MC", L"SC", L"LC"}, L"LC"},
        {{L"YC", L"SC"}, L"YC"},
        {{L"SC"}, L""},
    };
    RootSwitch root(plugin_build::RootWithoutEngraving());
    for (const Case& c : cases) {
        kernel_scope scope;
        MOC_Modelxodal m;
        ModelParam& p = m.m_ModelParam;
        p.Type = L"GORA";
        p.Order = L"GORA16";
        p.D = 16;
        p.W = 5;
        p.addCount = static_cast<int>(c.add.size());
        for (size_t i = 0; i < c.add.size(); ++i) p.add[i] = c.add[i];
        asm_model* out = nullptr;
        m.RunBuild(out);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(m.m_strAlteration, CString(c.last));
        // No wrench flats: W stays, no "SC" message, the pin is whole
        // (head 22 across and 4 long, pin 16 across and 25 long).
        EXPECT_EQ(p.W, 5);
        EXPECT_TRUE(m.m_strMessage.IsEmpty()) << m.m_strMessage.utf8();
        const auto leaves = asm_flatten(out);
        ASSERT_EQ(leaves.size(), 1u);
        EXPECT_NEAR(VolumeOf(leaves[0].body), kPi / 4 * (22 * 22 * 4 + 16 * 16 * 25), 1e-6);
        asm_model::release(out);
    }
}
