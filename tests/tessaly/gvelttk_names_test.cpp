// The template names of the stretched template assembly GVELTTK, worked out
// by hand from the part numbers: a row per line and per edit of the name,
// the second templates of the NU and NI lines, and part numbers too short for
// the pieces the names take from them.
#include <gtest/gtest.h>

#include "../framework/cstring_print.h"
#include "MOC_GVELTTKNames.h"

namespace {

// One row of expectations. The type and ordered part number, with the numbers DDD and ST, are the
// inputs to ComposeGvelNames. Main, stroke, length, insert and second are the fields it must
// return, and why only labels the row in failure output.
struct NameCase {
    const char* why;
    const wchar_t* type;
    const wchar_t* order;
    // DDD chooses between rows of the same line. For example, G-VELTR-TK at 40 gives C1500 and
    // length 150, while at 25 it gives C1200 and length 120.
    double DDD, ST;
    const wchar_t* main;
    // Rows with no template still expect stroke 5 and length 150, so these two are filled even
    // when main stays empty.
    double stroke, length;
    // Insert is empty except in the insert-code rows, where "-IN" or "IN5" leaves main and comes
    // out here instead.
    const wchar_t* insert;
    const wchar_t* second;
};

// Traced through the PAR13 rows: DDD 80 and 79.9995 give ST250, 50 gives ST150, 125 gives ST400
// and 70 gives none. PAR8 moves from ST50 at 32 to ST100 at 33. In these rows without U or R,
// stroke is the ST figure over ten, so 250 gives 25.
const NameCase kCases[] = {
    // The VEL line keeps the last digit of the ordered stroke after "ST5".
    {"VEL1, option cut", L"G-VELT-TK", L"X-12ST30-QQQ-BPC", 40, 30, L"X-12ST50-Q", 5, 150, L"", L""},
    {"options cut at the earliest", L"G-VELT-TK", L"X-12ST30-QQQ-VIT-CRD", 40, 30, L"X-12ST50-Q", 5, 150, L"", L""},
    {"options cut at the earliest, CRD first", L"G-VELD-PW", L"X-12ST30-QQQ-CRD-VIT", 40, 30, L"X-12ST50-Q", 5, 150,
     L"", L""},
    {"VEL1 with U", L"G-VELTU-TK", L"X-12ST30-QQQ", 40, 30, L"X-12ST5-C1500-Q-N", 5, 150, L"", L""},
    {"VEL2", L"G-VELTUQV-TK", L"X-12ST30-QQQ", 40, 30, L"X-12ST15-C1500-Q-N", 15, 150, L"", L""},
    {"VELS1", L"G-VELTR-TK", L"X-12ST30-QQQ", 40, 30, L"X-12ST5-C1500-Q-N", 5, 150, L"", L""},
    {"VELS1 below 30: C120", L"G-VELTR-TK", L"X-12ST30-QQQ", 25, 30, L"X-12ST5-C1200-Q-N", 5, 120, L"", L""},
    {"VELS2, RX2 dropped, F to N", L"G-VELTRQV-TK", L"X-12ST30-FAB-RX2", 40, 30, L"X-12ST5-C1500-NAB", 5, 150, L"",
     L""},
    {"VELS2 below 30", L"G-VELDRQV-PW", L"X-12ST30-FAB-RXH1", 29.9, 30, L"X-12ST5-C1200-NAB", 5, 120, L"", L""},
    {"PAR13 at 80", L"G-VELPAR1", L"V-32ST100-ABC", 80, 100, L"V-32ST250-A", 25, 150, L"", L""},
    {"PAR13 at 79.9995", L"G-VELPOS3", L"V-32ST100-ABC", 79.9995, 100, L"V-32ST250-A", 25, 150, L"", L""},
    {"PAR13 below 51", L"G-VELPAR3", L"V-32ST100-ABC", 50, 100, L"V-32ST150-A", 15, 150, L"", L""},
    {"PAR13 at 125", L"G-VELPAR1", L"V-32ST100-ABC", 125, 100, L"V-32ST400-A", 40, 150, L"", L""},
    {"PAR13 at 70: no template", L"G-VELPAR1", L"V-32ST100-ABC", 70, 100, L"", 5, 150, L"", L""},
    {"PAR13 with U at 70: no template", L"G-VELPARU1", L"V-32ST100-ABC", 70, 100, L"", 5, 150, L"", L""},
    {"PAR13 with U", L"G-VELPARU1", L"V-32ST100-ABC", 63, 100, L"V-32ST20-C1500-A-N", 20, 150, L"", L""},
    {"PAR13-S, F to N", L"G-VELPARR1", L"V-32ST100-FABC", 100, 100, L"V-32ST30-C150-NABC", 30, 150, L"", L""},
    {"PAR8 small", L"G-VELPAR8", L"V-20ST100-ABC", 32, 100, L"V-20ST50-A", 5, 150, L"", L""},
    {"PAR8 large", L"G-VELPAR8", L"V-20ST100-ABC", 33, 100, L"V-20ST100-A", 10, 150, L"", L""},
    {"POS8", L"G-VELPOSU8", L"V-20ST100-ABC", 33, 100, L"V-20ST15-C1500-A-N", 15, 150, L"", L""},
    {"PARR8", L"G-VELPARR8", L"V-20ST100-FABC", 40, 100, L"V-20ST10-C150-NABC", 10, 150, L"", L""},
    {"POSR8", L"G-VELPOSR8", L"V-20ST100-FABC", 40, 100, L"V-20ST15-C150-NABC", 15, 150, L"", L""},
    {"TARV", L"G-TARV", L"G-TARV16-ST30-L60F-FB", 16, 30, L"G-TARV16-ST5-L60N-FB", 5, 150, L"", L""},
    {"TARVUQV", L"G-TARVUQV", L"G-TARVUQV16-ST30-L60F-FB", 16, 30, L"G-TARVUQV16-ST15-C150-L60N-FB", 15, 150, L"",
     L""},
    {"TARV-S, -F- to -N-", L"G-TARVR", L"G-TARVR16-ST30-C150-L6-F-FB", 16, 30, L"G-TARVR16-ST5-C150-L6-N-FB", 5, 150,
     L"", L""},
    // NU: the stroke and the three characters after it give way to "5" and
    // those characters; the second template is the one of the bore.
    {"NU", L"F-NU-TK70", L"F-NU-TK70-50-100-FA", 50, 100, L"F-NU-TK70-50-5-FA", 5, 150, L"", L"F-NU-50-FA-IS"},
    {"NU 140 to its twin", L"F-NU-TK140", L"F-NU-TK140-50-100-FA", 50, 100, L"F-NU-TK70-50-5-FA", 5, 150, L"",
     L"F-NU-50-FA-IS"},
    {"NU with a Z tail", L"F-NUQVJ-EX70", L"F-NUQVJ-EX70-40-250-FA-Z12", 40, 250.7, L"F-NUQVJ-EX70-40-5-FA", 5,
     150, L"", L"F-NU-40-FA-IS"},
    {"NU insert code", L"F-NU-PW140", L"F-NU-PW140-50-100-IN", 50, 100, L"F-NU-PW70-50-5", 5, 150, L"-IN",
     L"F-NU-50-IN"},
    {"NU insert kept without a short body", L"F-NUQV-PW70", L"F-NUQV-PW70-50-100-IS", 50, 100,
     L"F-NUQV-PW70-50-5-IS", 5, 150, L"", L"F-NU-50-IS"},
    {"NU TY and CRD", L"F-NU-TK70", L"F-NU-TK70-50-100-FA-CRD-TY", 50, 100, L"F-NU-TK70-50-5-FA-TY", 5, 150, L"",
     L"F-NU-50-FA-IS-TY-CRD"},
    {"NU TY without a TY form", L"F-NUJ-TK70", L"F-NUJ-TK70-50-100-FA-TY", 50, 100, L"F-NUJ-TK70-50-5-FA", 5, 150,
     L"", L"F-NU-50-FA-IS"},
    {"F-NO keeps its tail", L"F-NO-TK125", L"F-NO-TK125-50-100-FA", 50, 100, L"F-NO-TK125-50-5-FA", 5, 150, L"",
     L"F-NO-TK125-50-5-FA-IS"},
    // NI: the stroke at the end gives way to "5".
    {"NI", L"F-NI-TK70", L"F-NI-TK70-40-100-BPC", 40, 100, L"F-NI-TK70-40-5", 5, 150, L"", L"F-NI-40-IS"},
    {"NI 140 to its twin", L"F-NIQV-PW140", L"F-NIQV-PW140-40-100", 40, 100, L"F-NIQV-PW70-40-5", 5, 150, L"",
     L"F-NI-40-IS"},
    {"NI 210", L"F-NIJ-EX210", L"F-NIJ-EX210-40-100", 40, 100, L"F-NIJ-EX210-40-5", 5, 150, L"",
     L"F-NI-40-IS-210"},
    {"NI insert code", L"F-NI-EM70", L"F-NI-EM70-40-IN100", 40, 100, L"F-NI-EM70-40-", 5, 150, L"IN5",
     L"F-NI-40-IN5"},
};

// Runs every row through ComposeGvelNames and compares each field exactly. EXPECT_EQ on the
// doubles works because every expected stroke and length is a whole number.
TEST(GvelttkNames, ComposesTheTemplateNamesOfEveryLineAndEdit) {
    for (const NameCase& c : kCases) {
        // Attaches the row's label to any failure inside the loop body, so a failing field names
        // its row.
        SCOPED_TRACE(c.why);
        const GvelNames n = ComposeGvelNames(c.type, c.order, c.DDD, c.ST);
        // This holds for the no-template rows too. An empty main therefore means a known line
        // without a template, not an unknown series.
        EXPECT_NE(n.line, GvelLine::None);
        EXPECT_EQ(n.main, CString(c.main));
        EXPECT_EQ(n.stroke, c.stroke);
        EXPECT_EQ(n.length, c.length);
        EXPECT_EQ(n.insert, CString(c.insert));
        EXPECT_EQ(n.second, CString(c.second));
    }
}

// Types from every line are paired with orders too short to hold the stroke, options or insert
// that the names cut from them. Each pair must still resolve to a line and must not fail on the
// short input.
TEST(GvelttkNames, ShortPartNumbersGiveShortNamesAndOtherSeriesNone) {
    // Every count the names take runs past these; the pieces are clamped.
    const wchar_t* types[] = {L"G-VELT-TK",  L"G-VELTUQV-TK", L"G-VELTRQV-TK", L"G-VELPARU1", L"G-VELPARR8",
                              L"G-TARVU",    L"G-TARVR",      L"F-NU-TK140",   L"F-NI-EX210", L"F-NIJ-PW140"};
    // Ten types times five orders gives fifty combinations, each traced separately.
    for (const wchar_t* type : types)
        for (const wchar_t* order : {L"", L"A", L"ST", L"-IN", L"F-Z"}) {
            // Both wide strings are turned into narrow text so the trace shows the type and the
            // order together.
            SCOPED_TRACE(CString(type).utf8() + " " + CString(order).utf8());
            const GvelNames n = ComposeGvelNames(type, order, 40, 100);
            EXPECT_NE(n.line, GvelLine::None);
        }
    // An empty order leaves only the fixed "ST5" of the VEL name, with nothing taken from the part
    // number.
    EXPECT_EQ(ComposeGvelNames(L"G-VELT-TK", L"", 40, 30).main, CString(L"ST5"));
    // For NI, the two characters "12" yield nothing around the stroke, so only the "5" that
    // replaces it remains.
    EXPECT_EQ(ComposeGvelNames(L"F-NI-TK70", L"12", 40, 100).main, CString(L"5"));

    // An unknown series resolves to None and composes an empty main even when given a full order.
    EXPECT_EQ(GvelLineOf(L"G-VELX-TK"), GvelLine::None);
    EXPECT_TRUE(ComposeGvelNames(L"G-VELX-TK", L"X-12ST30-QQQ", 40, 30).main.IsEmpty());
    // The 140 form maps to its 70 form. TK160 has no twin, so the result is an empty string.
    EXPECT_EQ(GvelTwin70(L"F-NIQVJ-EM140"), CString(L"F-NIQVJ-EM70"));
    EXPECT_TRUE(GvelTwin70(L"F-NO-TK160").IsEmpty());
}

}  // namespace
