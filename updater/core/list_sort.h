// The package list's columns and how it sorts its rows when a column heading
// is clicked.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dravik {

struct ListColumn {
    std::wstring heading;
    int width = 0;
};

// Columns declared as "Heading,width;Heading,width". A pair without a width
// (or with one that is not a number) gets width 0.
std::vector<ListColumn> ParseColumns(const std::wstring& declaration);

// Compares two cell texts: whole numbers by value, dates written dd/mm/yyyy
// by year, month and day, anything else by `plain` (the system's string
// comparison). Numbers and dates are compared as such only when both texts
// are of that form. Negative, zero or positive, as strcmp.
using PlainCompare = std::function<int(const std::wstring&, const std::wstring&)>;
int CompareCells(const std::wstring& a, const std::wstring& b, const PlainCompare& plain);

// Which column the list is sorted by, and in which direction.
struct SortOrder {
    int column = -1;  // none yet
    bool ascending = true;
};

// Clicking a heading sorts by its column ascending; clicking the same heading
// again reverses the order.
SortOrder NextSortOrder(const SortOrder& now, int clickedColumn);

}  // namespace dravik
