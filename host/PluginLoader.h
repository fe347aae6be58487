// Finding a plug-in library and binding its entry point by its exported name,
// as a CAD host does.
#pragma once

#include <string>
#include <vector>

#include "PluginInfo.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

using EntryPointFn = void (*)(CStringArray& names, CStringArray& values, asm_model*& model,
                              SPAposition& pos, CStringArray& attrNames,
                              CStringArray& attrValues, CStringArray& outList);

struct LoadedPlugin {
    std::string name;  // e.g. "ostrave"
    std::string path;  // the library file loaded
    std::string entryName;
    EntryPointFn entry = nullptr;
    // The library's description (null when it has none). A version 1
    // description reads as one without texts, attributes and overrides.
    const kelvara_plugin_info* info = nullptr;
    kelvara_plugin_info described{};

    LoadedPlugin() = default;
    LoadedPlugin(const LoadedPlugin& o) { *this = o; }
    LoadedPlugin& operator=(const LoadedPlugin& o) {
        name = o.name;
        path = o.path;
        entryName = o.entryName;
        entry = o.entry;
        described = o.described;
        info = o.info ? &described : nullptr;
        return *this;
    }
};

// Decorated (type-encoded) name of CreateACISMold<number>_JAP with the
// entry point's parameter list.
std::string EntrySymbolName(int number);

// Library file for the word the user typed: a path when it holds '/' or ends
// in ".so"; otherwise a plain name ([A-Za-z0-9_-]) looked up as <name>.so in
// the absolute folders of KELVARA_PLUGIN_PATH (':'-separated; relative
// entries are skipped), then in the library
// folder next to the program's (../lib), then beside the program.
// False with a one-line reason when there is none.
bool FindPlugin(const std::string& word, std::string& path, std::string& why);

// True when word can name a plug-in at all: a path, or a plain name.
bool IsPluginWord(const std::string& word);

// The folders searched for a plain plug-in name, in search order.
std::vector<std::string> PluginFolders();

// Every loadable plug-in of PluginFolders(), each name once (the first found
// wins), folder by folder and by file name within a folder.
std::vector<LoadedPlugin> FoundPlugins();

// Makes plain names look in folder/../lib and folder instead of beside the
// running program: for a module loaded into another program (python3).
void UseHostFolder(const std::string& folder);

// Loads the library and binds its entry point and description.
bool LoadPlugin(const std::string& path, LoadedPlugin& out, std::string& why);
