// Number parsing and the parameter map.
#include "ParamMap.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Space plus the control characters from tab through carriage return.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Length of the longest decimal-number prefix of s starting at i (0 when none).
size_t NumberPrefix(const std::wstring& s, size_t i) {
    const size_t start = i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == L'.') {
        size_t j = i + 1, frac = 0;
        while (j < s.size() && IsDigit(s[j])) { ++j; ++frac; }
        // A point counts only next to a digit: "5." gives 2 and ".5" gives 2, but "." gives 0.
        if (digits + frac > 0) { i = j; digits += frac; }
    }
    if (digits == 0) return 0;
    // An exponent is taken only when it has digits, so "1e" stops after "1" while "2e+5" is taken
    // whole.
    if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == L'+' || s[j] == L'-')) ++j;
        size_t exp = 0;
        while (j < s.size() && IsDigit(s[j])) { ++j; ++exp; }
        if (exp > 0) i = j;
    }
    return i - start;
}

size_t SkipSpace(const std::wstring& s) {
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    return i;
}

// Decimal exponent of the leading significant digit of an unsigned decimal
// number (1 for "5", 3 for "123", 0 for "0.5", -1 for "0.05"), plus its
// exponent part; tells overflow from underflow when the number is out of range.
long DecimalMagnitude(const char* p, const char* end) {
    long mag = 0;
    bool seen = false, point = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') { point = true; continue; }
        if (!seen && *p == '0') { if (point) --mag; continue; }
        if (!seen) { seen = true; if (!point) ++mag; continue; }
        if (!point) ++mag;
    }
    if (p < end) {
        long ex = std::strtol(p + 1, nullptr, 10);
        // The exponent is clamped so that adding it to mag cannot overflow a long.
        ex = ex > 1000000000L ? 1000000000L : (ex < -1000000000L ? -1000000000L : ex);
        mag += ex;
    }
    return mag;
}

}  // namespace

// Skips leading whitespace, parses the longest number prefix and ignores what follows: " 2.5mm"
// gives 2.5, and text without a number gives 0. The sign is removed before from_chars, which does
// not accept '+', and is applied afterwards.
double ParseDouble(const CString& text) {
    const std::wstring& s = text.wstr();
    const size_t at = SkipSpace(s);
    const size_t len = NumberPrefix(s, at);
    if (len == 0) return 0.0;
    std::string narrow;
    narrow.reserve(len);
    // The prefix holds only ASCII digits, signs, '.', 'e' and 'E', so narrowing each wide
    // character loses nothing.
    for (size_t k = at; k < at + len; ++k) narrow += static_cast<char>(s[k]);
    const bool negative = narrow[0] == '-';
    const char* first = narrow.data() + ((narrow[0] == '+' || negative) ? 1 : 0);
    double value = 0.0;
    const auto r = std::from_chars(first, narrow.data() + narrow.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity and underflow gives zero, told apart by the magnitude. "1e400"
        // has magnitude 401 and gives HUGE_VAL, "1e-400" gives 0, and both keep their sign.
        value = DecimalMagnitude(first, narrow.data() + narrow.size()) > 0 ? HUGE_VAL : 0.0;
    } else if (r.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Reads an optional sign and the leading digits and ignores the rest: "12.9" gives 12, and no
// digits gives 0. Results outside the 32-bit range clamp to its ends.
int ParseInt(const CString& text) {
    const std::wstring& s = text.wstr();
    size_t i = SkipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
    std::int64_t v = 0;
    bool any = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        any = true;
        // Accumulation stops once v passes INT32_MAX + 1, so v never exceeds 21474836489 and the
        // int64 cannot overflow.
        if (v <= std::int64_t(INT32_MAX) + 1) v = v * 10 + (s[i] - L'0');
    }
    if (!any) return 0;
    if (negative) v = -v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// True when the trimmed text is one number and nothing more: "2.5" and "1e3" pass, "12a" and "" do
// not.
bool IsWholeNumber(const CString& text) {
    CString t = text;
    t.Trim();
    const size_t len = NumberPrefix(t.wstr(), 0);
    return len > 0 && len == t.wstr().size();
}

// Pairs names and values by index and parses each value with ParseDouble. A repeated name
// overwrites the value but is listed only once in sent_, in the order it was first sent. Type and
// Order also keep their raw text.
void ParamMap::ReadPairs(const CStringArray& names, const CStringArray& values) {
    const int n = names.GetSize();
    for (int i = 0; i < n; ++i) {
        const CString& key = names.GetAt(i);
        // Throws when values is shorter than names; the pairs before that index are already
        // stored.
        if (i >= values.GetSize()) AfxThrowInvalidArgException();
        const CString& text = values.GetAt(i);
        Entry& e = map_[key.wstr()];
        e.value = ParseDouble(text);
        if (!e.sent) sent_.push_back(key.wstr());
        e.sent = true;
        if (key == CString(L"Type")) type_ = text;
        if (key == CString(L"Order")) order_ = text;
    }
}

// A missing key is created here, marked used but never sent, so it never appears in UnusedKeys. A
// null key reads the empty name.
double ParamMap::Get(const wchar_t* key) {
    Entry& e = map_[key ? key : L""];
    e.used = true;
    return e.value;
}

void ParamMap::MarkUnused(const wchar_t* key) {
    auto it = map_.find(key ? key : L"");
    // Keys that were never read or sent are ignored.
    if (it != map_.end()) it->second.used = false;
}

// Returns the sent keys that Get never read, in send order, leaving out Type and Order. at()
// cannot throw, because ReadPairs inserted every key in sent_ into map_.
std::vector<CString> ParamMap::UnusedKeys() const {
    std::vector<CString> out;
    for (const auto& k : sent_) {
        if (k == L"Type" || k == L"Order") continue;
        if (!map_.at(k).used) out.emplace_back(k);
    }
    return out;
}
