// kelvara classes: the plug-ins, the model classes a plug-in builds, and the
// keys a class reads.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

#include "ClassSchema.h"
#include "Commands.h"
#include "PluginLoader.h"
#include "Report.h"

// Printed for --help. The exit codes it names are the kExit values of Commands.h.
const char kClassesUsage[] =
    "usage: kelvara classes [PLUGIN [N]] [--json]\n"
    "\n"
    "Without PLUGIN: the plug-ins found (name, entry number, number of classes).\n"
    "With PLUGIN: its model classes (ClassType number, class name, description).\n"
    "With PLUGIN N: the parameters of class N from the plug-in's schema: the Type\n"
    "texts it knows, each key it reads (as you send it) with its meaning, unit,\n"
    "the catalog example's value and the check made before building, and the\n"
    "attributes it reads. The schema is schema/PLUGIN.tsv beside the library.\n"
    "  --json   the same as one JSON value\n"
    "Exit codes: 0 listed, 2 usage error or no such class, 1 plug-in not\n"
    "loadable, without a class table, or its schema unreadable.\n";

namespace {

// classType 0 stands for no N given.
struct Request {
    std::string plugin;
    int classType = 0;
    bool json = false;
};

// Writes one line to standard error and yields the usage exit code, 2.
int Usage(const std::string& why) {
    std::cerr << "kelvara classes: " << why << " (see kelvara classes --help)\n";
    return kExitUsage;
}

// Builds a JSON array. Without detail it holds names only (["A", "B"]); with detail it holds one
// object of five fields per entry, whose name field is "key" for attributes too.
std::string Entries(const std::vector<SchemaEntry>& list, bool withDetail) {
    std::string j = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        const SchemaEntry& e = list[i];
        j += i ? ", " : "";
        if (!withDetail) {
            j += JsonString(e.name);
            continue;
        }
        j += "{\"key\": " + JsonString(e.name) + ", \"meaning\": " + JsonString(e.meaning) +
             ", \"unit\": " + JsonString(e.unit) + ", \"example\": " + JsonString(e.example) +
             ", \"check\": " + JsonString(e.check) + "}";
    }
    return j + "]";
}

// Every loadable plug-in of the search folders, each name once (the first found wins).
int ListPlugins(bool json) {
    std::string j = "[";
    bool first = true;
    for (const LoadedPlugin& p : FoundPlugins()) {
        // A plug-in without an info table is still listed, with entry 0 and 0 classes.
        const int classes = p.info ? p.info->class_count : 0;
        const int entry = p.info ? p.info->entry_number : 0;
        // Text lines print as each plug-in is met, while JSON is gathered and printed once after
        // the loop; first places the separators.
        if (json) {
            j += std::string(first ? "" : ", ") + "{\"plugin\": " + JsonString(p.name) +
                 ", \"entry\": " + std::to_string(entry) + ", \"classes\": " +
                 std::to_string(classes) + ", \"path\": " + JsonString(p.path) + "}";
        } else {
            std::printf("%-10s CreateACISMold%d_JAP  %2d classes  %s\n", p.name.c_str(), entry,
                        classes, p.path.c_str());
        }
        first = false;
    }
    if (json) std::cout << j << "]\n";
    return kExitOk;
}

// The schema file is read at each call. An unreadable or malformed schema exits 1 even when the
// class is in the plug-in's table.
int ShowClass(const LoadedPlugin& p, const kelvara_class_info& c, bool json) {
    const std::string path = SchemaPathFor(p.path, p.name);
    PluginSchema schema;
    std::string why;
    if (!ReadSchema(path, schema, why)) {
        std::cerr << "kelvara: " << why << "\n";
        return kExitFailure;
    }
    // operator[] on the local map gives an empty ClassSchema for a class the schema never names.
    // The output then reads "(any)" and "Keys: none listed" rather than failing.
    const ClassSchema& s = schema[c.class_type];
    // Null texts in the plug-in's class table print as empty.
    const std::string name = c.class_name ? c.class_name : "";
    const std::string text = c.description ? c.description : "";
    if (json) {
        std::cout << "{\"plugin\": " << JsonString(p.name) << ", \"class_type\": " << c.class_type
                  << ", \"class\": " << JsonString(name) << ", \"description\": " << JsonString(text)
                  << ",\n \"types\": " << Entries(s.types, false) << ",\n \"keys\": "
                  << Entries(s.keys, true) << ",\n \"attributes\": " << Entries(s.attrs, true)
                  << "}\n";
        return kExitOk;
    }
    std::printf("%d  %s  %s\n", c.class_type, name.c_str(), text.c_str());
    std::string types;
    for (const auto& t : s.types) types += (types.empty() ? "" : ", ") + t.name;
    std::printf("Type: %s\n", types.empty() ? "(any)" : types.c_str());
    if (s.keys.empty()) std::printf("Keys: none listed\n");
    else std::printf("Keys:                                                   unit  example  check\n");
    for (const auto& k : s.keys)
        std::printf("  %-6s %-48s %-5s %-8s %s\n", k.name.c_str(), k.meaning.c_str(), k.unit.c_str(),
                    k.example.c_str(), k.check.c_str());
    if (!s.attrs.empty()) std::printf("Attributes (--attr KEY=VALUE):\n");
    for (const auto& a : s.attrs)
        std::printf("  %-14s %-40s example %s\n", a.name.c_str(), a.meaning.c_str(), a.example.c_str());
    return kExitOk;
}

}  // namespace

// Words are handled in order: --help prints the usage and exits 0 at once, unless an earlier word
// already returned a usage error. The first free word is PLUGIN, the second N.
int RunClasses(const std::vector<std::string>& args) {
    Request r;
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << kClassesUsage;
            return kExitOk;
        }
        if (a == "--json") {
            r.json = true;
        } else if (!a.empty() && a[0] == '-') {
            return Usage("unknown option '" + a + "'");
        } else if (r.plugin.empty()) {
            r.plugin = a;
        } else if (r.classType == 0) {
            // Any non-digit empties the text, so "3a" fails. A leading '-' never gets here because
            // it was taken as an option. At most nine digits keeps std::stoi within int.
            const std::string digits = a.find_first_not_of("0123456789") == std::string::npos ? a : "";
            if (digits.empty() || digits.size() > 9) return Usage("N must be a ClassType number, not '" + a + "'");
            r.classType = std::stoi(digits);
        } else {
            return Usage("one PLUGIN and one N only");
        }
    }
    if (r.plugin.empty()) return ListPlugins(r.json);
    std::string path, why;
    if (!FindPlugin(r.plugin, path, why)) {
        std::cerr << "kelvara classes: " << why << "\n";
        // The exit code is 1 when IsPluginWord accepts the name, else 2 as a usage error.
        return IsPluginWord(r.plugin) ? kExitFailure : kExitUsage;
    }
    LoadedPlugin p;
    if (!LoadPlugin(path, p, why)) {
        std::cerr << "kelvara: " << why << "\n";
        return kExitFailure;
    }
    // Both the info table and its class array are needed; either one missing exits 1.
    if (!p.info || !p.info->classes) {
        std::cerr << "kelvara: " << p.path << " has no class table\n";
        return kExitFailure;
    }
    if (r.classType) {
        // The first class with that ClassType is shown. None exits 2.
        for (int i = 0; i < p.info->class_count; ++i)
            if (p.info->classes[i].class_type == r.classType) return ShowClass(p, p.info->classes[i], r.json);
        return Usage(p.name + " has no class " + std::to_string(r.classType));
    }
    // JSON entries are joined with ",\n ", one class per line.
    std::string j = "[";
    for (int i = 0; i < p.info->class_count; ++i) {
        const kelvara_class_info& c = p.info->classes[i];
        const std::string name = c.class_name ? c.class_name : "", text = c.description ? c.description : "";
        if (r.json)
            j += std::string(i ? ",\n " : "") + "{\"class_type\": " + std::to_string(c.class_type) +
                 ", \"class\": " + JsonString(name) + ", \"description\": " + JsonString(text) + "}";
        else
            std::printf("%3d  %-16s %s\n", c.class_type, name.c_str(), text.c_str());
    }
    if (r.json) std::cout << j << "]\n";
    return kExitOk;
}
