// Calling a plug-in's entry point with a request: shared by the kelvara
// command and the Python module.
#pragma once

#include <string>
#include <vector>

#include "BuildRequest.h"
#include "PluginLoader.h"

// Adds the grey kDefaultGrey as the colour attributes when the request sends
// no colour of its own.
void AddDefaultColour(BuildRequest& r);

struct EntryResult {
    asm_model* model = nullptr;  // the caller's, to release
    SPAposition pos;
    std::vector<std::string> messages;  // one per piece, in order
};

// Sends the request's dimension and attribute pairs, in order, to the entry
// point. False with the plug-in's reason when it refuses the call.
bool CallEntry(const LoadedPlugin& plugin, const BuildRequest& r, EntryResult& out, std::string& why);
