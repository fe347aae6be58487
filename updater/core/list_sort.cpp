/*
 * Parses the package list's column declaration and gives the comparison and toggling rules that
 * heading clicks use. CompareCells tries whole numbers first, then dd/mm/yyyy dates, and otherwise
 * uses the caller's comparison, each result reduced to -1, 0 or 1.
 */
#include "list_sort.h"

#include <algorithm>
#include <utility>

namespace dravik {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool IsWholeNumber(const std::wstring& text) {
    if (text.empty()) return false;
    for (wchar_t c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// dd/mm/yyyy
bool IsDate(const std::wstring& text) {
    if (text.size() != 10 || text[2] != L'/' || text[5] != L'/') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!IsDigit(text[i])) return false;
    return true;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Digits of any length, compared by value without converting them.
int CompareNumbers(const std::wstring& a, const std::wstring& b) {
    // Dropping leading zeros makes the longer digit string the larger one: "007" against "12"
    // becomes "7" against "12", length 1 < 2, so -1. All-zero text becomes empty, so "000" equals
    // "0".
    const std::wstring x = a.substr(std::min(a.find_first_not_of(L'0'), a.size()));
    const std::wstring y = b.substr(std::min(b.find_first_not_of(L'0'), b.size()));
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return Sign(x.compare(y));
}

int CompareDates(const std::wstring& a, const std::wstring& b) {
    // Year (offset 6, 4 digits), then month (3, 2), then day (0, 2): 05/03/2024 against 01/12/2023
    // is decided by the year alone, giving 1.
    for (const auto& [from, count] : {std::pair<int, int>{6, 4}, {3, 2}, {0, 2}}) {
        const int order = a.compare(from, count, b, from, count);
        if (order != 0) return Sign(order);
    }
    return 0;
}

}  // namespace

std::vector<ListColumn> ParseColumns(const std::wstring& declaration) {
    std::vector<ListColumn> columns;
    std::size_t start = 0;
    // With <=, a piece after a trailing ';' is still looked at, and empty pieces such as those
    // between ";;" are skipped.
    while (start <= declaration.size()) {
        std::size_t end = declaration.find(L';', start);
        if (end == std::wstring::npos) end = declaration.size();
        const std::wstring pair = declaration.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t comma = pair.find(L',');
            ListColumn column{pair.substr(0, comma), 0};
            const std::wstring width = comma == std::wstring::npos ? L"" : pair.substr(comma + 1);
            // Widths of six or more digits stay 0, which keeps std::stoi from overflowing an int.
            if (IsWholeNumber(width) && width.size() < 6) column.width = std::stoi(width);
            columns.push_back(column);
        }
        start = end + 1;
    }
    return columns;
}

int CompareCells(const std::wstring& a, const std::wstring& b, const PlainCompare& plain) {
    if (IsWholeNumber(a) && IsWholeNumber(b)) return CompareNumbers(a, b);
    if (IsDate(a) && IsDate(b)) return CompareDates(a, b);
    return Sign(plain(a, b));
}

SortOrder NextSortOrder(const SortOrder& now, int clickedColumn) {
    if (now.column == clickedColumn) return {clickedColumn, !now.ascending};
    return {clickedColumn, true};
}

}  // namespace dravik
