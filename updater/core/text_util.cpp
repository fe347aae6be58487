/*
 * Trimming and substitution helpers; one template serves both the wide and the narrow Trim.
 */
#include "text_util.h"

namespace dravik {

namespace {

template <typename Str>
Str TrimImpl(const Str& text, const typename Str::value_type* blanks) {
    const auto first = text.find_first_not_of(blanks);
    // An all-blank or empty text gives an empty result.
    if (first == Str::npos) return Str();
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::wstring Trim(const std::wstring& text) { return TrimImpl(text, L" \t\r\n\v\f"); }

std::string Trim(const std::string& text) { return TrimImpl(text, " \t\r\n\v\f"); }

std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to) {
    // An empty `from` would match at every position and never end, so it returns the text
    // unchanged.
    if (from.empty()) return text;
    for (std::wstring::size_type pos = text.find(from); pos != std::wstring::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

}  // namespace dravik
