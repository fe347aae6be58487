// Spoilt versions of a catalog example: one dimension changed to a bad
// value or left out, or the Type or Order text changed, and the choice of
// which of them a run builds.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "entry_call.h"

namespace robust {

// A bad value for a dimension, made from its catalog value.
struct BadValue {
    const char* name;
    std::string (*make)(const std::string& catalogValue);
};

inline std::string Scaled(const std::string& v, double factor) {
    std::ostringstream s;
    s.precision(17);
    s << std::strtod(v.c_str(), nullptr) * factor;
    return s.str();
}

// Texts the intake reads as numbers (zero, negatives, tiny and huge sizes,
// values beyond the double range, which read as infinite) and texts it reads
// as 0 ("nan", "inf" and letters are not numbers to it).
inline const std::vector<BadValue>& BadValues() {
    static const std::vector<BadValue> v = {
        {"zero", [](const std::string&) { return std::string("0"); }},
        {"negative", [](const std::string& s) { return Scaled(s, -1); }},
        {"hundredth", [](const std::string& s) { return Scaled(s, 0.01); }},
        {"hundredfold", [](const std::string& s) { return Scaled(s, 100); }},
        {"1e9", [](const std::string&) { return std::string("1e9"); }},
        {"-1e9", [](const std::string&) { return std::string("-1e9"); }},
        {"beyond_range", [](const std::string&) { return std::string("1e999"); }},
        {"below_range", [](const std::string&) { return std::string("-1e999"); }},
        {"tiny", [](const std::string&) { return std::string("1e-300"); }},
        {"nan_text", [](const std::string&) { return std::string("nan"); }},
        {"inf_text", [](const std::string&) { return std::string("inf"); }},
        {"letters", [](const std::string&) { return std::string("abc"); }},
    };
    return v;
}

// One spoilt call: what was changed (for failure messages) and the arrays.
struct Perturbed {
    std::string what;
    EntryArrays arrays;
    bool engrave = false;  // built with part-number engraving switched on
};

inline std::wstring Wide(const std::string& s) { return CString(s.c_str()).wstr(); }

// The row with one dimension's value replaced.
inline Perturbed WithValue(const catalog::Row& row, const std::string& key, const BadValue& bad) {
    catalog::Row changed = row;
    std::string value;
    for (auto& kv : changed.dims)
        if (kv.first == key) value = kv.second = bad.make(kv.second);
    return {row.Where() + " " + key + "=" + value + " (" + bad.name + ")", FromRow(changed)};
}

// The row without one dimension.
inline Perturbed WithoutKey(const catalog::Row& row, const std::string& key) {
    catalog::Row changed = row;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& kv : row.dims)
        if (kv.first != key) kept.push_back(kv);
    changed.dims = kept;
    return {row.Where() + " without " + key, FromRow(changed)};
}

// Changes of the whole row: unknown or missing Type, an Order the glyph font
// cannot write or a very long one, no dimensions at all, every dimension zero
// or huge, and attributes a host should not send.
inline std::vector<Perturbed> RowChanges(const catalog::Row& row) {
    std::vector<Perturbed> out;
    auto changed = [&](const std::string& what, auto&& edit) {
        catalog::Row r = row;
        edit(r);
        out.push_back({row.Where() + " " + what, FromRow(r)});
    };
    changed("with unknown Type", [](catalog::Row& r) { r.type = "QXZW"; });
    changed("with empty Type", [](catalog::Row& r) { r.type.clear(); });
    // The Order texts are engraved.
    changed("with empty Order", [](catalog::Row& r) { r.order.clear(); });
    changed("with an Order of 24 characters", [](catalog::Row& r) { r.order = std::string(24, 'W'); });
    changed("with an Order outside the glyph font", [](catalog::Row& r) { r.order = "\xe2\x82\xac\xe6\xbc\xa2-\x01\x7f"; });
    for (size_t i = out.size() - 3; i < out.size(); ++i) out[i].engrave = true;
    changed("without dimensions", [](catalog::Row& r) { r.dims.clear(); });
    changed("with every dimension zero", [](catalog::Row& r) {
        for (auto& kv : r.dims) kv.second = "0";
    });
    changed("with every dimension negative", [](catalog::Row& r) {
        for (auto& kv : r.dims) kv.second = Scaled(kv.second, -1);
    });
    changed("with every dimension 1e9", [](catalog::Row& r) {
        for (auto& kv : r.dims) kv.second = "1e9";
    });
    changed("with an unknown key", [](catalog::Row& r) { r.dims.push_back({"QQ", "5"}); });
    {
        Perturbed p{row.Where() + " with bad attributes", FromRow(row)};
        p.arrays.attrValues[1] = L"nan";  // ad_ColorR
        p.arrays.attrValues[2] = L"-1e999";
        p.arrays.attrValues[3] = L"1e999";
        p.arrays.Attr(L"ad_plan", L"-2147483649");
        out.push_back(std::move(p));
    }
    return out;
}

// Every dimension key of the rows of one class.
inline std::vector<std::string> KeysOf(const std::vector<catalog::Row>& rows) {
    std::set<std::string> keys;
    for (const auto& r : rows)
        for (const auto& kv : r.dims) keys.insert(kv.first);
    return {keys.begin(), keys.end()};
}

inline uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Which spoilt calls a run makes. Every value change of every key (and
// leaving the key out) is numbered within its class by key and value; a
// sampled run takes those whose number plus offset is a multiple of stride,
// each in one row that sends the key (chosen by a fixed hash), so that runs
// with offsets 0 .. stride-1 together make every change once. The whole-row
// changes are made once each, to the rows in turn. Every engraveEvery-th
// call (none for 0) is built with part-number engraving, which is slow; the
// Order changes always are. all = true makes every change in every row,
// engraved.
struct Sampling {
    bool all = false;
    int stride = 1;
    int offset = 0;
    int engraveEvery = 1;
};

inline std::vector<Perturbed> Perturbations(const std::vector<catalog::Row>& rows, const Sampling& s) {
    std::vector<Perturbed> out;
    const auto& bad = BadValues();
    const std::vector<std::string> keys = KeysOf(rows);
    for (size_t k = 0; k < keys.size(); ++k) {
        std::vector<const catalog::Row*> sending;
        for (const auto& r : rows)
            if (r.Has(keys[k])) sending.push_back(&r);
        for (size_t b = 0; b <= bad.size(); ++b) {
            const size_t number = k * (bad.size() + 1) + b;
            if (!s.all && (number + s.offset) % s.stride != 0) continue;
            for (size_t i = 0; i < sending.size(); ++i) {
                if (!s.all && i != (Hash(keys[k]) + b) % sending.size()) continue;
                out.push_back(b < bad.size() ? WithValue(*sending[i], keys[k], bad[b])
                                             : WithoutKey(*sending[i], keys[k]));
            }
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<Perturbed> changes = RowChanges(rows[i]);
        for (size_t c = 0; c < changes.size(); ++c)
            if (s.all || c % rows.size() == i) out.push_back(std::move(changes[c]));
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].engrave = s.all || out[i].engrave || (s.engraveEvery > 0 && i % s.engraveEvery == 0);
    return out;
}

}  // namespace robust
