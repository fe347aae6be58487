// The package list's column declaration and the order of its rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "list_sort.h"

namespace dravik {
namespace {

// Plain code-unit order, passed as the text fallback whenever cells are neither both numbers nor
// both dates.
int Plain(const std::wstring& a, const std::wstring& b) { return a.compare(b); }

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(PackageList, ColumnsAreHeadingAndWidthPairs) {
    const auto columns = ParseColumns(L"Name,280;Version,99");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].heading, L"Name");
    EXPECT_EQ(columns[0].width, 280);
    EXPECT_EQ(columns[1].heading, L"Version");
    EXPECT_EQ(columns[1].width, 99);

    // Empty segments are skipped, so this gives three columns. A missing or non-numeric width
    // becomes 0.
    const auto odd = ParseColumns(L"A;;B,x;C,12;");
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0].width, 0);
    EXPECT_EQ(odd[1].width, 0);
    EXPECT_EQ(odd[2].heading, L"C");
    EXPECT_EQ(odd[2].width, 12);
}

TEST(PackageList, CellsCompareAsNumbersDatesOrText) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int order;
    };
    // Digit strings compare by value, leading zeros and lengths beyond 64 bits included. Only
    // exact dd/mm/yyyy cells compare as dates. Mixed kinds fall back to text order.
    const Case cases[] = {
        {L"9", L"10", -1},
        {L"0010", L"9", 1},
        {L"007", L"7", 0},
        {L"123456789012345678901234567890", L"123456789012345678901234567891", -1},
        {L"31/12/2019", L"01/01/2020", -1},
        {L"02/03/2020", L"03/02/2020", 1},   // month before day
        {L"15/06/2021", L"15/06/2021", 0},
        {L"V3.0.1", L"V3.0.0", 1},
        {L"9", L"10a", 1},                   // a number against a text: text order
        {L"31/12/2019", L"2020", 1},         // a date against a number: text order
        {L"1/1/2020", L"01/01/2020", 1},     // not dd/mm/yyyy
        {L"", L"0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.a) + " vs " + Narrow(c.b));
        EXPECT_EQ(CompareCells(c.a, c.b, Plain), c.order);
        // Swapping the cells must flip the sign, so the ordering is antisymmetric for every case.
        EXPECT_EQ(CompareCells(c.b, c.a, Plain), -c.order);
    }
}

// A default SortOrder followed by a click on a new column sorts ascending; clicking the same
// column again reverses it.
TEST(PackageList, HeadingClicksSortAscendingThenReverse) {
    SortOrder order;
    order = NextSortOrder(order, 1);
    EXPECT_EQ(order.column, 1);
    EXPECT_TRUE(order.ascending);
    order = NextSortOrder(order, 1);
    EXPECT_FALSE(order.ascending);
    order = NextSortOrder(order, 0);
    EXPECT_EQ(order.column, 0);
    EXPECT_TRUE(order.ascending);
}

}  // namespace
}  // namespace dravik
