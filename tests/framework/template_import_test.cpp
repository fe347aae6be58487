// Template STEP files of the sample install root, imported the ways the
// builders take them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "API_Support.h"
#include "InstallPaths.h"
#include "TemplateImport.h"
#include "geometry_test_support.h"

namespace {

// The current folder set to a fresh folder for the lifetime of the object.
class InFolder {
public:
    // dir_ is declared before old_, so the fresh folder exists before old_ records the folder that
    // is current at that moment; the switch happens only in the body, after both members are
    // built.
    InFolder() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
    // The old folder is restored in the destructor body, which runs before the member dir_ is
    // destroyed, so the process is never left inside a folder while that folder is being removed.
    ~InFolder() { std::filesystem::current_path(old_); }
    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
    std::filesystem::path old_;
};

class TemplateImportTest : public GeometryTest {
protected:
    // EXPECT rather than ASSERT: an empty path is still returned and the test goes on, so the
    // import calls after it report their own failures.
    CString Template(const wchar_t* folder, const wchar_t* stem) {
        const CString path = TemplatePath(folder, stem);
        EXPECT_FALSE(path.IsEmpty()) << CString(stem).utf8();
        return path;
    }
    CAPI_Support s_;
    // Built after s_, so every import in a test body runs with the fresh folder as the current
    // folder, and any log it writes lands there.
    InFolder here_;  // the import log goes into the current folder
};

TEST_F(TemplateImportTest, ListImportAppendsSolidBodiesInFileOrder) {
    const CString path = Template(template_folder::Tessaly, L"Sample_TwoBlocks");
    ENTITY_LIST list;
    EXPECT_EQ(s_.api_kvz_import_step(path, list), 0);
    ASSERT_EQ(list.count(), 2);
    ExpectBox(AsBody(list[0]), SPAposition(0, 0, 0), SPAposition(10, 20, 5));
    ExpectBox(AsBody(list[1]), SPAposition(20, 0, 0), SPAposition(30, 10, 10));
    // The attribute form adds to the list rather than replacing it: two bodies were already there,
    // so the count becomes 2 + 2 = 4 and list[2] is the first block again.
    EXPECT_EQ(s_.api_kvz_import_step_attr(path, list), 0);  // appends
    ASSERT_EQ(list.count(), 4);
    ExpectBox(AsBody(list[2]), SPAposition(0, 0, 0), SPAposition(10, 20, 5));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(api_check_solid(AsBody(list[i])));
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
}

TEST_F(TemplateImportTest, OnlyTheSolidOfASolidAndALooseWireIsListed) {
    const CString path = Template(template_folder::Halvik, L"Sample_SolidAndWire");
    ENTITY_LIST everything;
    // The raw translation keeps both the solid and the wire, while api_kvz_import_step below keeps
    // only the solid.
    EXPECT_EQ(TranslateTemplate(path, everything), 0);
    EXPECT_EQ(everything.count(), 2);  // the file does hold the wire

    ENTITY_LIST list;
    EXPECT_EQ(s_.api_kvz_import_step(path, list), 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(is_solid_body(list[0]));
    EXPECT_NEAR(Volume(AsBody(list[0])), 1000, 1e-6);
}

TEST_F(TemplateImportTest, JoinedImportsDifferInTheirTreatmentOfLooseEntities) {
    const CString blocks = Template(template_folder::Tessaly, L"Sample_TwoBlocks");
    const CString mixed = Template(template_folder::Halvik, L"Sample_SolidAndWire");
    BODY* body = nullptr;

    // Merged: the solids united into one body; the wire left out.
    EXPECT_TRUE(api_kvz_import_merged(blocks, body).ok());
    // 10·20·5 + 10·10·10 = 1000 + 1000 = 2000, and the united box spans both blocks, out to x =
    // 30.
    EXPECT_NEAR(Volume(body), 2000, 1e-6);
    ExpectBox(body, SPAposition(0, 0, 0), SPAposition(30, 20, 10));
    EXPECT_TRUE(api_kvz_import_merged(mixed, body).ok());
    EXPECT_NEAR(Volume(body), 1000, 1e-6);
    ExpectBox(body, SPAposition(0, 0, 0), SPAposition(10, 10, 10));

    // Combined: everything side by side, the wire included.
    EXPECT_TRUE(api_kvz_import_combined(mixed, body).ok());
    EXPECT_NEAR(Volume(body), 1000, 1e-6);
    // The wire adds no volume, so the volume stays 1000, but it widens the box from x = 10 to x =
    // 30.
    ExpectBox(body, SPAposition(0, 0, 0), SPAposition(30, 10, 10));

    // United: the solids united in file order; the wire, last in the file,
    // left out without failing the import.
    EXPECT_TRUE(api_kvz_import_united(mixed, body).ok());
    EXPECT_NEAR(Volume(body), 1000, 1e-6);
    ExpectBox(body, SPAposition(0, 0, 0), SPAposition(10, 10, 10));
    EXPECT_TRUE(api_kvz_import_united(blocks, body).ok());
    EXPECT_NEAR(Volume(body), 2000, 1e-6);
}

TEST_F(TemplateImportTest, MissingTemplatesGiveNothingAndSayNothing) {
    ENTITY_LIST list;
    // A body already in the list, which no failing import may remove or add to.
    BODY* kept = Block(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    list.add(AsEntity(kept));
    // The paths are an unknown stem, a stem that steps out of the folder and back in, an empty
    // stem, and an absolute path outside the root; each one must be refused.
    const CString paths[] = {TemplatePath(template_folder::Tessaly, L"No_Such_Template"),
                             TemplatePath(template_folder::Tessaly, L"..\\Tessaly\\Sample_TwoBlocks"),
                             TemplatePath(template_folder::Tessaly, L""),
                             CString(L"/no/such/file.stp")};
    for (const CString& path : paths) {
        EXPECT_NE(s_.api_kvz_import_step(path, list), 0) << path.utf8();
        EXPECT_NE(s_.api_kvz_import_step_attr(path, list), 0) << path.utf8();
        BODY* body = nullptr;
        // Unlike the list forms, the merged form reports success for a missing file and hands back
        // a body with no faces.
        EXPECT_TRUE(api_kvz_import_merged(path, body).ok());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(api_face_count(body), 0);
    }
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0], AsEntity(kept));
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());

    // A file that is not STEP at all.
    TempDir dir;
    // This file exists but is not STEP, so a failure here comes from parsing, not from a missing
    // file.
    const std::string junk = dir.Write("junk.stp", "not a step file\n");
    EXPECT_NE(s_.api_kvz_import_step(CString(junk.c_str()), list), 0);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(TemplateImportTest, TheLogFormWritesItsLogInTheCurrentFolder) {
    const CString path = Template(template_folder::Morvath, L"Sample_Pin");
    ENTITY_LIST list;
    // The attribute form leaves no log, while the plain form writes iop_step2acis.log into here_'s
    // folder; each import adds one pin, so the list ends with 2.
    EXPECT_EQ(s_.api_kvz_import_step_attr(path, list), 0);
    EXPECT_FALSE(std::filesystem::exists("iop_step2acis.log"));
    EXPECT_EQ(s_.api_kvz_import_step(path, list), 0);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(here_.path()) / "iop_step2acis.log"));
    EXPECT_EQ(list.count(), 2);
}

TEST_F(TemplateImportTest, ImportedBodiesAreTheBuildsOwnCopies) {
    const CString path = Template(template_folder::Morvath, L"Sample_Pin");
    ENTITY_LIST first, second;
    EXPECT_EQ(s_.api_kvz_import_step(path, first), 0);
    ASSERT_EQ(first.count(), 1);
    // The first copy is moved 100 along x and cut by a block; the second import must still come
    // out unchanged.
    EXPECT_TRUE(api_transform_entity(first[0], translate_transf(SPAvector(100, 0, 0))).ok());
    EXPECT_TRUE(api_subtract(Block(SPAposition(90, -10, -1), SPAposition(110, 10, 10)), AsBody(first[0])).ok());
    EXPECT_EQ(s_.api_kvz_import_step(path, second), 0);
    ASSERT_EQ(second.count(), 1);
    ExpectBox(AsBody(second[0]), SPAposition(-5, -5, 0), SPAposition(5, 5, 30));
    // The pin is a cylinder of radius 5 and height 30, so its volume is π·25·30 ≈ 2356.19.
    EXPECT_NEAR(Volume(AsBody(second[0])), M_PI * 25 * 30, 1e-6);
}

TEST_F(TemplateImportTest, GetNthEntityCountsFromOne) {
    ENTITY_LIST list;
    BODY* a = Block(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    BODY* b = Block(SPAposition(2, 0, 0), SPAposition(3, 1, 1));
    list.add(AsEntity(a));
    const struct {
        int n;
        ENTITY* expected;
    } one[] = {{-3, AsEntity(a)}, {0, AsEntity(a)}, {1, AsEntity(a)}, {2, nullptr}, {7, nullptr}};
    for (const auto& c : one) {
        ENTITY* got = AsEntity(b);
        EXPECT_EQ(s_.GetNthEntity(c.n, list, got), c.expected != nullptr) << c.n;
        EXPECT_EQ(got, c.expected) << c.n;
    }
    list.add(AsEntity(b));
    ENTITY* got = nullptr;
    EXPECT_TRUE(s_.GetNthEntity(2, list, got));
    EXPECT_EQ(got, AsEntity(b));
    ENTITY_LIST empty;
    // For an empty list the call fails and also clears got to null.
    EXPECT_FALSE(s_.GetNthEntity(1, empty, got));
    EXPECT_EQ(got, nullptr);
}

}  // namespace
