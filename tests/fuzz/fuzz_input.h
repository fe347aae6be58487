// The fuzzers' input form: text lines, so that seeds are readable and a
// found input can be copied into a test. Lines before a line "@" are the
// dimension pairs (names/values), lines after it the attribute pairs:
//   KEY=VALUE   appends KEY to the names and VALUE to the values
//   KEY         (no '=') appends KEY to the names only
//   !VALUE      appends VALUE to the values only
// so that arrays of unequal length can be sent as well. Text is read as
// UTF-8 (bytes that are not become the character of the same number). A
// first line "#engrave" asks for the call to be made with part-number
// engraving switched on (slow; off otherwise).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "../robustness/entry_call.h"

namespace robust {

inline std::wstring WideFromBytes(const std::string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0xF8) extra = 0;
        uint32_t code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok || code > 0x10FFFF) {
            out += static_cast<wchar_t>(c);
            ++i;
        } else {
            out += static_cast<wchar_t>(code);
            i += extra + 1;
        }
    }
    return out;
}

constexpr const char kEngraveLine[] = "#engrave\n";

// True when the input asks for engraving.
inline bool InputEngraves(const uint8_t* data, size_t size) {
    const size_t n = sizeof(kEngraveLine) - 1;
    return size >= n && std::string(reinterpret_cast<const char*>(data), n) == kEngraveLine;
}

inline EntryArrays DecodeInput(const uint8_t* data, size_t size) {
    EntryArrays a;
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool attributes = false;
    size_t start = InputEngraves(data, size) ? sizeof(kEngraveLine) - 1 : 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "@") {
            attributes = true;
            continue;
        }
        auto& names = attributes ? a.attrNames : a.names;
        auto& values = attributes ? a.attrValues : a.values;
        if (!line.empty() && line[0] == '!') {
            values.push_back(WideFromBytes(line.substr(1)));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            if (!line.empty()) names.push_back(WideFromBytes(line));
            continue;
        }
        names.push_back(WideFromBytes(line.substr(0, eq)));
        values.push_back(WideFromBytes(line.substr(eq + 1)));
    }
    return a;
}

// The input form of well-formed arrays (keys without '=' or a leading '!').
inline std::string EncodeInput(const EntryArrays& a, bool engrave = false) {
    std::string out = engrave ? kEngraveLine : "";
    for (size_t i = 0; i < a.names.size() && i < a.values.size(); ++i)
        out += Narrow(a.names[i]) + "=" + Narrow(a.values[i]) + "\n";
    out += "@\n";
    for (size_t i = 0; i < a.attrNames.size() && i < a.attrValues.size(); ++i)
        out += Narrow(a.attrNames[i]) + "=" + Narrow(a.attrValues[i]) + "\n";
    return out;
}

}  // namespace robust
