// The file names of the template parts: the stem of the part named after its
// Order, the three parts of the assembled unit, and Orders that name no file.
#include <gtest/gtest.h>

#include <string>

#include "InstallPaths.h"
#include "SCU_TemplateNames.h"
#include "round_build.h"

using namespace skellan_test;

TEST(SkellanTemplateNames, StemOfThePartNamedAfterItsOrder) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        const char* stem;
    };
    const Case cases[] = {
        {L"TALVIS", L"TALVIS-12", "TALVIS-12"},
        {L"TALVIS", L"TALVIS-12-SPC", "TALVIS-12"},
        {L"TALVIS", L"TALVIS-12-SPC-BPW", "TALVIS-12"},
        {L"TALVIS", L"TALVIS-12-BPW-SPC", "TALVIS-12"},
        // An option in the middle takes the last 4 characters, and 4 more
        // while it is still there.
        {L"TALVIS", L"TALVIS-SPC-1234", "TALVIS-"},
        {L"TALVIS", L"TALVIS-SPC1", "TALVIS-"},
        {L"F-GRAUP", L"F-GRAUP-16", "GRAUP-16"},
        {L"F-GRAUP", L"F-GRAUP-16-SPC", "GRAUP-16"},
        {L"G-VORMU", L"G-VORMU20-100", "VORMU20-100"},
        {L"G-VORMUP", L"G-VORMUP20-60-BPW", "VORMUP20-60"},
        {L"VORMU", L"G-VORMU20-100", "G-VORMU20-100"},
        // Texts shorter than what is taken off leave an empty stem.
        {L"TALVIS", L"-SPC", ""},
        {L"TALVIS", L"X-SPC-SPC", "X"},
        {L"G-LOFA", L"G", ""},
        {L"G-LOFA", L"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.order).utf8());
        EXPECT_EQ(FraskStem(c.order, c.type).utf8(), c.stem);
    }
}

TEST(SkellanTemplateNames, PartsOfTheAssembledUnit) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        double A, D, No, Angle, G;
        const char *a, *b, *c;
        double angle, height;  // as written into the record
    };
    const Case cases[] = {
        {L"F-VORMU", L"F-VORMU20-100", 3, 20, 0, 7, 24, "F-VORMU20-AB", "F-VORMU20-B", "F-VORMU20-C", 3, 24},
        {L"F-VORMU", L"F-VORMU20-100", 4, 20, 0, 7, 24, "F-VORMU20-A", "F-VORMU20-B", "F-VORMU20-C", 4, 24},
        {L"F-VORMU", L"F-VORMU25-100", 3.9, 25, 0, 0, 0, "F-VORMU25-AB", "F-VORMU25-B", "F-VORMU25-C", 3.9, 0},
        {L"F-VORMU", L"F-VORMU30-100", 3, 30, 0, 0, 0, "F-VORMU30-A", "F-VORMU30-B", "F-VORMU30-C", 3, 0},
        {L"F-VORMI", L"F-VORMI20-100-ECR", 2, 20.0005, 0, 0, 0, "F-VORMI20-AB", "F-VORMI20-B", "F-VORMI20-C", 2, 0},
        {L"F-VORMA", L"F-VORMA25-80", 5, 25, 0, 0, 0, "F-VORMA25-A", "F-VORMA25-B", "F-VORMA25-C", 5, 0},
        // RF-VORMU picks its first part by No, at its own Angle.
        {L"RF-VORMU", L"RF-VORMU20-100", 20, 0, 25, 3, 10, "RF-VORMU25-AB", "RF-VORMU20-B", "RF-VORMU20-C", 3, 10},
        {L"RF-VORMU", L"RF-VORMU20-100", 20, 0, 25, 5, 10, "RF-VORMU20-A", "RF-VORMU20-B", "RF-VORMU20-C", 5, 10},
        // RF-VORMUP takes the names of RF-VORMU and lies flat at height 0.
        {L"RF-VORMUP", L"RF-VORMUP20-100", 20, 25, 20, 7, 10, "RF-VORMU20-AB", "RF-VORMU20-B", "RF-VORMU20-C", 0, 0},
        // No "-" after the series code: nothing of the size is kept.
        {L"F-VORMU", L"F-VORMU20", 5, 0, 0, 0, 0, "F-VORMU-A", "F-VORMU-B", "F-VORMU-C", 5, 0},
        // Another Type keeps the Order whole.
        {L"GUNTEM", L"GUNTEM-1", 5, 20, 0, 2, 0, "GUNTEM-1-A", "GUNTEM-1-B", "GUNTEM-1-C", 2, 0},
        {L"F-VORMU", L"", 1, 20, 0, 0, 0, "F-VORMU20-AB", "F-VORMU-B", "F-VORMU-C", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CString(c.type).utf8() << " " << CString(c.order).utf8()
                                        << " A " << c.A);
        ModelParam rec;
        rec.Type = c.type;
        rec.Order = c.order;
        rec.A = c.A, rec.D = c.D, rec.No = c.No, rec.Angle = c.Angle, rec.G = c.G;
        const GuntemNames n = GuntemPartNames(rec);
        EXPECT_EQ(n.a.utf8(), c.a);
        EXPECT_EQ(n.b.utf8(), c.b);
        EXPECT_EQ(n.c.utf8(), c.c);
        EXPECT_EQ(rec.Angle, c.angle);
        EXPECT_EQ(rec.G, c.height);
    }
}

// Both ways the plug-in writes its template folder reach the one folder of
// the sample root.
TEST(SkellanTemplateNames, BothFolderSpellingsReachTheSampleFiles) {
    skellan_test::InstallRoot root(false);
    for (const wchar_t* folder : {template_folder::SkellanParts, template_folder::Skellan})
        for (const wchar_t* stem : {L"GARTEM-10-60", L"F-VORMU20-A"}) {
            SCOPED_TRACE(CString(folder).utf8() + CString(stem).utf8());
            EXPECT_FALSE(TemplatePath(folder, stem).IsEmpty());
        }
}

// Orders that would name a file outside the template folder, or none: no
// model and the reason, never an exception.
TEST(SkellanTemplateNames, OrdersNamingNoTemplateFile) {
    skellan_test::InstallRoot root(false);
    struct Case {
        int classType;
        const wchar_t* type;
        const wchar_t* order;
        const char* message;
    };
    const Case cases[] = {
        {1, L"GARTEM", L"../Skellan/GARTEM-10-60", "The Order \"../Skellan/GARTEM-10-60\" names no template file;"},
        {1, L"GARTEM", L"..\\GARTEM-10-60", "The Order \"..\\GARTEM-10-60\" names no template file;"},
        {1, L"GARTEM", L"C:GARTEM-10-60", "The Order \"C:GARTEM-10-60\" names no template file;"},
        {1, L"GARTEM", L"", "The Order \"\" names no template file;"},
        {1, L"G-VORMU", L"G", "The Order \"G\" names no template file;"},
        {1, L"GARTEM", L"GARTEM-99", "The template GARTEM-99.stp is not installed;"},
        {10, L"F-VORMU", L"F-VORMU20/..-100", "The Order \"F-VORMU20/..-100\" names no template part;"},
        {10, L"GUNTEM", L"../x", "The Order \"../x\" names no template part;"},
        {10, L"F-VORMA", L"F-VORMA99-100", "The template part F-VORMA99-A.stp is not installed;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.order).utf8());
        const Built b = BuildPart(c.classType, c.type, c.order, Dims({L"D=10", L"L=60", L"A=5"}));
        EXPECT_EQ(b.model, nullptr);
        EXPECT_EQ(b.rec.Message.utf8(), c.message);
    }
}
