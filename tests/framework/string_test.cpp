// Wide text and text arrays at the plug-in boundary.
#include <gtest/gtest.h>

#include "StdString.h"
#include "cstring_print.h"

// Find from a negative start searches from 0, a start past the end gives -1, and an empty pattern
// is found at the start. Mid clamps: Mid(-2, 3) starts at 0, giving "DRU"; Mid(8, 99) keeps the
// one remaining character; a negative count or a start past the end gives empty. GetAt past the
// end returns L'\0'.
TEST(CString, SearchAndSlicesStayInsideTheText) {
    const CString s(L"DRUMO8-40");
    EXPECT_EQ(s.Find(L"RUM"), 1);
    EXPECT_EQ(s.Find(L"D", 1), -1);  // only at 0
    EXPECT_EQ(s.Find(L"-", 99), -1);
    EXPECT_EQ(s.Find(L"", 3), 3);
    EXPECT_EQ(s.Find(L'8', -4), 5);
    EXPECT_EQ(s.ReverseFind(L'O'), 4);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    EXPECT_EQ(s.Mid(7), CString(L"40"));
    EXPECT_EQ(s.Mid(-2, 3), CString(L"DRU"));
    EXPECT_EQ(s.Mid(8, 99), CString(L"0"));
    EXPECT_EQ(s.Mid(99, 1), CString(L""));
    EXPECT_EQ(s.Mid(2, -1), CString(L""));
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Left(-1), CString(L""));
    EXPECT_EQ(s.Right(2), CString(L"40"));
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.GetAt(99), L'\0');
}

TEST(CString, EditingOperations) {
    CString s(L"  a-b-c \t");
    s.Trim();
    EXPECT_EQ(s, CString(L"a-b-c"));
    // Replace returns the number of replacements; an empty pattern replaces nothing and returns 0.
    EXPECT_EQ(s.Replace(L"-", L"--"), 2);
    EXPECT_EQ(s, CString(L"a--b--c"));
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    s.MakeUpper();
    EXPECT_EQ(s, CString(L"A--B--C"));
    CString t;
    t += L"x";
    t += CString(L"y");
    t += L'z';
    EXPECT_EQ(t + L"!", CString(L"xyz!"));
    EXPECT_EQ(CString(L'-', 3), CString(L"---"));
    // A null pointer constructs the empty string.
    EXPECT_EQ(CString(static_cast<const wchar_t*>(nullptr)), CString());
}

// In a wide format, %s and %c take wide text, while %hs and %S take narrow text, and %I64d prints
// a 64-bit integer (1LL << 40 is 1099511627776). 1.005 prints 1.00 because the stored double is
// just below 1.005. 12.25 becomes " 12.2" in width 5, the tie going to the even digit.
TEST(CString, FormatReadsWideTextTheClassLibraryWay) {
    CString s;
    s.Format(L"%s_%d", CString(L"DRUMO8").c_str(), 2);
    EXPECT_EQ(s, CString(L"DRUMO8_2"));
    s.Format(L"Error in %hs:%S;", "api_kvz_round_edge", "blend failed");
    EXPECT_EQ(s, CString(L"Error in api_kvz_round_edge:blend failed;"));
    s.Format(L"%c%ls %.2f %5.1f%% %I64d", L'Q', L"w", 1.005, 12.25, 1LL << 40);
    EXPECT_EQ(s, CString(L"Qw 1.00  12.2% 1099511627776"));
    s.AppendFormat(L"|%s", L"more");
    EXPECT_EQ(s.Right(5), CString(L"|more"));
    // A 1000-character argument is not cut off: 1000 plus the two brackets gives 1002.
    const std::wstring longText(1000, L'k');
    s.Format(L"<%s>", longText.c_str());
    EXPECT_EQ(s.GetLength(), 1002);
}

TEST(CString, NarrowTextConversions) {
    // Narrow text is decoded as UTF-8, so "Maß-Ø10 €" is 9 wide characters.
    const CString s("Maß-Ø10 €");  // UTF-8 in, wide inside
    EXPECT_EQ(s.GetLength(), 9);
    EXPECT_EQ(s.GetAt(2), L'\u00DF');
    EXPECT_EQ(s.utf8(), "Maß-Ø10 €");
    // ansi() gives one byte per character: ß and Ø become 0xDF and 0xD8, and € has no single byte
    // and becomes '?'.
    EXPECT_EQ(s.ansi(), std::string("Ma\xDF-\xD8") + "10 ?");
    // An invalid byte becomes U+FFFD, and the cut-off two-byte tail of "cut" counts as one
    // character.
    EXPECT_EQ(CString("bad\xFFtext").GetAt(3), L'\uFFFD');
    EXPECT_EQ(CString("cut\xE2\x82").GetLength(), 4);
}

// Add returns the new index, and GetAt throws std::out_of_range outside 0 to size minus 1. SetSize
// grows the array with empty strings.
TEST(CStringArray, IndexingAndBounds) {
    CStringArray a;
    EXPECT_EQ(a.Add(L"x"), 0);
    EXPECT_EQ(a.Add(L"y"), 1);
    a[1] = L"z";
    EXPECT_EQ(a.GetAt(1), CString(L"z"));
    EXPECT_THROW(a.GetAt(2), std::out_of_range);
    EXPECT_THROW(a.GetAt(-1), std::out_of_range);
    a.SetSize(4);
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_TRUE(a.GetAt(3).IsEmpty());
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

// Pieces are counted from 0, and a separator at the end leaves an empty last piece ("a;b;" index
// 2). An index past the last piece, or a negative one, returns false.
TEST(AfxExtractSubString, PiecesCountedFromZero) {
    struct Case {
        const wchar_t* text;
        int index;
        bool found;
        const wchar_t* piece;
    };
    const Case cases[] = {
        {L"a;b;", 0, true, L"a"},  {L"a;b;", 1, true, L"b"},  {L"a;b;", 2, true, L""},
        {L"a;b;", 3, false, L""},  {L"", 0, true, L""},       {L";x", 0, true, L""},
        {L";x", 1, true, L"x"},    {L"a;;b", 1, true, L""},   {L"a;;b", 2, true, L"b"},
        {L"abc", 0, true, L"abc"}, {L"abc", 1, false, L""},   {L"a;b", -1, false, L""},
    };
    for (const auto& c : cases) {
        // The piece starts non-empty to show that a miss clears it to empty.
        CString piece(L"stale");
        EXPECT_EQ(AfxExtractSubString(piece, c.text, c.index, L';'), c.found)
            << CString(c.text).utf8() << " #" << c.index;
        EXPECT_EQ(piece, CString(c.piece)) << CString(c.text).utf8() << " #" << c.index;
    }
}

TEST(CInvalidArgException, RaisedAsItsOwnTypeAndAsInvalidArgument) {
    EXPECT_THROW(AfxThrowInvalidArgException(), CInvalidArgException);
    // It is also caught as std::invalid_argument, so handlers for the standard type catch it.
    EXPECT_THROW(AfxThrowInvalidArgException(), std::invalid_argument);
}
