// Small text helpers shared by the updater core.
#pragma once

#include <string>

namespace dravik {

// Removes blanks, tabs and line ends at both ends.
std::wstring Trim(const std::wstring& text);
std::string Trim(const std::string& text);

// Replaces every non-overlapping occurrence of `from` by `to`, left to right.
std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to);

}  // namespace dravik
