// Settings files in the INI form.
#include "IniFile.h"

#include <cctype>
#include <climits>
#include <fstream>

namespace {

// Strips whitespace at both ends, which also drops the '\r' that getline leaves on CRLF lines.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// ASCII comparison that ignores letter case; strings of different length never match.
bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Finds the first section whose name matches ignoring case, then the first key in it that matches
// ignoring case. The trimmed value goes to value with one pair of matching quotes removed, so Key
// = "a b" gives a b. Returns false when the file cannot be opened, the section or key is absent,
// or the key only appears after the section has ended.
bool ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                   std::string& value) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string wanted_section = Trim(section), wanted_key = Trim(key);
    bool in_section = false, seen_section = false, first_line = true;
    std::string line;
    while (std::getline(in, line)) {
        // Three marker bytes at the very start of the first line are dropped, so that the first
        // header or key still matches.
        if (first_line && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first_line = false;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            // A header without ']' takes the rest of the line as its name.
            const std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            // Only the first section of that name is read.
            if (in_section) return false;
            in_section = !seen_section && EqualNoCase(name, wanted_section);
            seen_section = seen_section || in_section;
            continue;
        }
        if (!in_section) continue;
        const size_t eq = t.find('=');
        // The line is split at the first '=', so any later '=' signs stay in the value.
        if (eq == std::string::npos || !EqualNoCase(Trim(t.substr(0, eq)), wanted_key)) continue;
        std::string v = Trim(t.substr(eq + 1));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        value = v;
        return true;
    }
    return false;
}

// Reads an optional sign and the leading digits and ignores any text after them: "12px" gives 12,
// and a value with no digits gives 0, not fallback. Fallback is used only when the key is not
// found. Out-of-range values clamp, so "-99999999999" gives INT_MIN.
int ReadIniInt(const std::string& path, const std::string& section, const std::string& key,
               int fallback) {
    std::string v;
    if (!ReadIniString(path, section, key, v)) return fallback;
    size_t i = 0;
    while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i]))) ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        if (n > INT_MAX) n = static_cast<long long>(INT_MAX) + 1;  // saturate, no overflow
    }
    if (negative) n = -n;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}
