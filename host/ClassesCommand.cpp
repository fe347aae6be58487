// kelvara classes: the model classes a plug-in builds.
#include <cstdio>
#include <iostream>

#include "Commands.h"
#include "PluginLoader.h"

const char kClassesUsage[] =
    "usage: kelvara classes PLUGIN\n"
    "\n"
    "Lists the plug-in's model classes: ClassType number, class name, description.\n"
    "Exit codes: 0 listed, 2 usage error, 1 plug-in not loadable or without a class table.\n";

int RunClasses(const std::vector<std::string>& args) {
    std::string plugin;
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << kClassesUsage;
            return kExitOk;
        }
        if (!a.empty() && a[0] == '-') {
            std::cerr << "kelvara classes: unknown option '" << a << "' (see kelvara classes --help)\n";
            return kExitUsage;
        }
        if (!plugin.empty()) {
            std::cerr << "kelvara classes: one PLUGIN only (see kelvara classes --help)\n";
            return kExitUsage;
        }
        plugin = a;
    }
    if (plugin.empty()) {
        std::cerr << "kelvara classes: missing PLUGIN (see kelvara classes --help)\n";
        return kExitUsage;
    }
    std::string path, why;
    if (!FindPlugin(plugin, path, why)) {
        std::cerr << "kelvara classes: " << why << "\n";
        return kExitUsage;
    }
    LoadedPlugin p;
    if (!LoadPlugin(path, p, why)) {
        std::cerr << "kelvara: " << why << "\n";
        return kExitFailure;
    }
    if (!p.info || !p.info->classes) {
        std::cerr << "kelvara: " << p.path << " has no class table\n";
        return kExitFailure;
    }
    for (int i = 0; i < p.info->class_count; ++i) {
        const kelvara_class_info& c = p.info->classes[i];
        std::printf("%3d  %-16s %s\n", c.class_type, c.class_name ? c.class_name : "",
                    c.description ? c.description : "");
    }
    return kExitOk;
}
