// Warnings about what a user sent in vain or twice. They never change the
// build or its exit code.
#pragma once

#include <string>
#include <vector>

#include "BuildRequest.h"
#include "PluginLoader.h"

// The warnings, one line each, in this order: keys given twice (the last
// wins), values the plug-in reads as a number that are not one, keys the
// plug-in does not read (with the key that wins over them, when one does),
// attributes the plug-in does not read.
std::vector<std::string> InputWarnings(const LoadedPlugin& p, const BuildRequest& r);
