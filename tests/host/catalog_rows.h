// The rows of every plug-in's catalog, each plug-in's building entry point
// loaded once per program, and the arrays a host sends for a row.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "PluginInfo.h"
#include "../support/catalog.h"
#include "../support/loaded_plugin.h"
#include "../support/plugin_build.h"

namespace catalog_rows {

struct CatalogRow {
    std::string plugin;
    catalog::Row row;
};

inline void PrintTo(const CatalogRow& r, std::ostream* os) { *os << r.plugin << " " << r.row.Where(); }

inline std::vector<std::string> Plugins() {
    return catalog::SplitOn(KELVARA_CATALOG_PLUGINS, ',');
}

inline std::vector<CatalogRow> Rows() {
    std::vector<CatalogRow> rows;
    for (const std::string& plugin : Plugins())
        for (const catalog::Row& r : catalog::Load(plugin + ".tsv")) rows.push_back({plugin, r});
    return rows;
}

// The building entry point of a plug-in library, loaded once per program.
inline plugin_build::EntryPoint Entry(const std::string& plugin) {
    static std::map<std::string, plugin_build::EntryPoint> loaded;
    auto it = loaded.find(plugin);
    if (it != loaded.end()) return it->second;
    const std::string path = std::string(KELVARA_PLUGIN_DIR) + "/" + plugin + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    plugin_build::EntryPoint entry = nullptr;
    if (handle) {
        const auto* info =
            static_cast<const kelvara_plugin_info*>(dlsym(handle, KELVARA_PLUGIN_INFO_SYMBOL));
        if (info)
            entry = reinterpret_cast<plugin_build::EntryPoint>(
                dlsym(handle, loaded_plugin::DecoratedEntryName(info->entry_number).c_str()));
    }
    loaded[plugin] = entry;
    return entry;
}

// The arrays a host sends for a row: Type, Order and the dimensions; the
// class, a colour and the row's "ad_..." words as attributes.
inline plugin_build::Arrays ArraysOf(const catalog::Row& r, const double (&colour)[3]) {
    using plugin_build::Wide;
    plugin_build::Pairs dims = {{L"Type", Wide(r.type)}, {L"Order", Wide(r.order)}}, attrs;
    for (const auto& kv : r.dims)
        (kv.first.rfind("ad_", 0) == 0 ? attrs : dims).emplace_back(Wide(kv.first), Wide(kv.second));
    return plugin_build::Arrays(dims, r.classType, colour, attrs);
}

inline std::string TestName(const ::testing::TestParamInfo<CatalogRow>& info) {
    std::string name = info.param.plugin + "_" + info.param.row.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.row.line);
}

}  // namespace catalog_rows
