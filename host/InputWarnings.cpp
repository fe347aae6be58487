// Warnings about the input of a build.
#include "InputWarnings.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "ParamMap.h"

namespace {

// A null list, or null entries within it, never match.
bool Listed(const char* const* list, int count, const std::string& key) {
    for (int i = 0; list && i < count; ++i)
        if (list[i] && key == list[i]) return true;
    return false;
}

bool SentAsDimension(const BuildRequest& r, const char* key) {
    return key && LastValue(r.dimensions, key) != nullptr;
}

// Each key is counted against all pairs and warned once, in order of first appearance: A=1, A=2,
// A=3 gives one warning, "given 3 times; the last value '3' is used".
void WarnTwice(const std::vector<KeyValue>& pairs, const char* what, std::vector<std::string>& out) {
    std::set<std::string> warned;
    for (const auto& p : pairs) {
        int count = 0;
        for (const auto& q : pairs) count += q.key == p.key;
        if (count < 2 || !warned.insert(p.key).second) continue;
        out.push_back(std::string(what) + " '" + p.key + "' is given " + std::to_string(count) +
                      " times; the last value '" + *LastValue(pairs, p.key) + "' is used");
    }
}

// Type, Order and the keys the plug-in lists as text are skipped. A value IsWholeNumber rejects is
// warned about with ParseDouble's reading of it, printed with %g.
void WarnNotNumbers(const LoadedPlugin& p, const BuildRequest& r, std::vector<std::string>& out) {
    for (const auto& d : r.dimensions) {
        if (d.key == "Type" || d.key == "Order") continue;
        if (p.info && Listed(p.info->text_keys, p.info->text_key_count, d.key)) continue;
        const CString value(d.value.c_str());
        if (IsWholeNumber(value)) continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", ParseDouble(value));
        out.push_back("value '" + d.value + "' of " + d.key + " is not a number; the plug-in reads " + buf);
    }
}

// Alternate-key pairs are checked first, then overrides, and the first match gives the reason. A
// key matching neither is simply not used.
std::string WhyUnused(const LoadedPlugin& p, const BuildRequest& r, const std::string& k) {
    const kelvara_plugin_info& info = *p.info;
    for (int a = 0; a < info.alternate_count; ++a) {
        const kelvara_alternate_key& alt = info.alternates[a];
        if (k == alt.short_key)
            return std::string("is ignored because ") + alt.control + " is set; " + p.name + " reads " +
                   alt.short_key + " from '" + alt.long_key + "'";
        if (k == alt.long_key)
            return std::string("is ignored because ") + alt.control + " is 0; " + p.name + " reads " +
                   alt.short_key + " from '" + alt.short_key + "'";
    }
    for (int o = 0; o < info.override_count; ++o) {
        const kelvara_key_override& ov = info.overrides[o];
        // An override is named only when its winner was sent as a dimension.
        if (k == ov.key && SentAsDimension(r, ov.winner))
            return std::string("is ignored because ") + ov.winner + " is set; " + p.name + " reads " +
                   ov.key + " from '" + ov.winner + "'";
    }
    return "is not used by " + p.name;
}

// All dimensions, Type and Order included, go to the plug-in's unused_keys callback. A result of 0
// or less reports nothing, whatever unused holds.
void WarnUnused(const LoadedPlugin& p, const BuildRequest& r, std::vector<std::string>& out) {
    if (!p.info || !p.info->unused_keys) return;
    CStringArray names, values, unused;
    for (const auto& d : r.dimensions) {
        names.Add(CString(d.key.c_str()));
        values.Add(CString(d.value.c_str()));
    }
    if (p.info->unused_keys(&names, &values, &unused) <= 0) return;
    for (int i = 0; i < unused.GetSize(); ++i) {
        const std::string k = unused.GetAt(i).utf8();
        out.push_back("key '" + k + "' " + WhyUnused(p, r, k));
    }
}

void WarnUnreadAttributes(const LoadedPlugin& p, const BuildRequest& r, std::vector<std::string>& out) {
    // attribute_keys is read only from version-2 info tables; older plug-ins give no attribute
    // warnings.
    if (!p.info || p.info->version < KELVARA_PLUGIN_INFO_VERSION_2) return;
    // These four attributes are never warned about, whatever the plug-in lists.
    static const char* const kCommon[] = {"ClassType", "ad_ColorR", "ad_ColorG", "ad_ColorB"};
    std::set<std::string> warned;
    for (const auto& a : r.attributes) {
        if (Listed(kCommon, 4, a.key) ||
            Listed(p.info->attribute_keys, p.info->attribute_key_count, a.key) ||
            !warned.insert(a.key).second)
            continue;
        out.push_back("attribute '" + a.key + "' is not read by " + p.name);
    }
}

}  // namespace

// The order of the calls fixes the order of the warnings.
std::vector<std::string> InputWarnings(const LoadedPlugin& p, const BuildRequest& r) {
    std::vector<std::string> out;
    WarnTwice(r.dimensions, "key", out);
    WarnTwice(r.attributes, "attribute", out);
    WarnNotNumbers(p, r, out);
    WarnUnused(p, r, out);
    WarnUnreadAttributes(p, r, out);
    return out;
}
