/*
 * Turns a request's key/value pairs into the parallel string arrays the plug-in entry point takes,
 * calls it, and copies its messages back out in order. RunBuildRequest calls AddDefaultColour
 * before CallEntry, so the grey is among the attributes sent.
 */
#include "BuildCall.h"

#include <exception>

namespace {

void Sent(const std::vector<KeyValue>& pairs, CStringArray& names, CStringArray& values) {
    for (const auto& p : pairs) {
        names.Add(CString(p.key.c_str()));
        values.Add(CString(p.value.c_str()));
    }
}

}  // namespace

void AddDefaultColour(BuildRequest& r) {
    for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"})
        if (LastValue(r.attributes, key)) return;
    for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"})
        r.attributes.push_back({key, std::to_string(kDefaultGrey)});
}

bool CallEntry(const LoadedPlugin& plugin, const BuildRequest& r, EntryResult& out, std::string& why) {
    CStringArray names, values, attrNames, attrValues, messages;
    Sent(r.dimensions, names, values);
    Sent(r.attributes, attrNames, attrValues);
    // Only std::exception is caught; anything else reaches the caller. Messages are copied only
    // when the call returns.
    try {
        plugin.entry(names, values, out.model, out.pos, attrNames, attrValues, messages);
    } catch (const std::exception& e) {
        why = std::string("the plug-in refused the call: ") + e.what();
        return false;
    }
    for (int i = 0; i < messages.GetSize(); ++i) out.messages.push_back(messages.GetAt(i).utf8());
    return true;
}
