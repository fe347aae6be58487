// The class a build means when only its Type text is given.
#pragma once

#include <string>

#include "BuildRequest.h"
#include "PluginLoader.h"

// The ClassType of the one class of the plug-in that knows the Type (by its
// schema, else by the series code in its class name); 0 with the reason when
// none or several do.
int ClassOfType(const LoadedPlugin& plugin, const std::string& type, std::string& why);

// When the call names no ClassType attribute but a Type text, adds the
// attribute for the one class that knows the Type. False with the reason when
// no single class does; true and nothing added when nothing is to be found.
bool AddClassForType(const LoadedPlugin& plugin, BuildRequest& r, std::string& why);
