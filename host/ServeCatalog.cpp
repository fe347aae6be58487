// The plug-ins, classes and schemas `kelvara serve` offers.
#include "ServeCatalog.h"

#include <filesystem>
#include <set>

#include "PluginLoader.h"
#include "Report.h"

ServedCatalog LoadServedCatalog(std::vector<std::string>& notes) {
    ServedCatalog catalog;
    std::set<std::string> seen;
    for (const std::string& folder : PluginFolders()) {
        std::error_code ec;
        std::set<std::string> libraries;
        // This is the same walk as FoundPlugins: folders in search order, libraries sorted by file
        // name, missing folders skipped.
        for (const auto& f : std::filesystem::directory_iterator(folder, ec))
            if (f.path().extension() == ".so") libraries.insert(f.path().string());
        for (const std::string& path : libraries) {
            LoadedPlugin p;
            std::string why;
            // seen is updated last, so a library without a description or class table does not
            // claim its name. A later library of the same name can still be served, and the first
            // served one of a name wins.
            if (!LoadPlugin(path, p, why) || !p.info || !p.info->classes || !seen.insert(p.name).second)
                continue;
            PluginSchema schema;
            // A schema that cannot be read leaves schema empty, so the plug-in is still served
            // with classes that carry no keys.
            if (!ReadSchema(SchemaPathFor(p.path, p.name), schema, why)) notes.push_back(why);
            ServedPlugin served{p.name, p.path, {}};
            for (int i = 0; i < p.info->class_count; ++i) {
                const kelvara_class_info& c = p.info->classes[i];
                ServedClass sc;
                sc.classType = c.class_type;
                // Null texts from the class table become empty strings.
                sc.name = c.class_name ? c.class_name : "";
                sc.description = c.description ? c.description : "";
                const auto it = schema.find(c.class_type);
                if (it != schema.end()) sc.schema = it->second;
                served.classes.push_back(sc);
            }
            catalog.push_back(served);
        }
    }
    return catalog;
}

// This is a linear search by exact name; the catalog holds each name at most once.
const ServedPlugin* FindServedPlugin(const ServedCatalog& c, const std::string& name) {
    for (const auto& p : c)
        if (p.name == name) return &p;
    return nullptr;
}

const ServedClass* FindServedClass(const ServedPlugin& p, const std::string& classType) {
    // The request's class type is compared as decimal text: "7" finds class 7, but "07" or " 7"
    // finds nothing.
    for (const auto& c : p.classes)
        if (std::to_string(c.classType) == classType) return &c;
    return nullptr;
}

std::string ServedCatalogJson(const ServedCatalog& catalog) {
    std::string j = "[";
    for (size_t i = 0; i < catalog.size(); ++i) {
        const ServedPlugin& p = catalog[i];
        // Texts pass through JsonString; class types are written as bare numbers.
        j += std::string(i ? ",\n " : "") + "{\"plugin\": " + JsonString(p.name) + ", \"classes\": [";
        for (size_t k = 0; k < p.classes.size(); ++k) {
            const ServedClass& c = p.classes[k];
            j += std::string(k ? ", " : "") + "{\"class_type\": " + std::to_string(c.classType) +
                 ", \"class\": " + JsonString(c.name) + ", \"description\": " + JsonString(c.description) + "}";
        }
        j += "]}";
    }
    return j + "]\n";
}

namespace {

std::string Entries(const std::vector<SchemaEntry>& list) {
    std::string j = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        const SchemaEntry& e = list[i];
        j += std::string(i ? ",\n  " : "") + "{\"key\": " + JsonString(e.name) +
             ", \"meaning\": " + JsonString(e.meaning) + ", \"unit\": " + JsonString(e.unit) +
             ", \"example\": " + JsonString(e.example) + ", \"check\": " + JsonString(e.check) + "}";
    }
    return j + "]";
}

}  // namespace

std::string ServedClassJson(const ServedPlugin& p, const ServedClass& c) {
    std::string types = "[";
    for (size_t i = 0; i < c.schema.types.size(); ++i)
        types += (i ? ", " : "") + JsonString(c.schema.types[i].name);
    // Only the schema's type names are listed; keys and attributes carry all five fields through
    // Entries.
    return "{\"plugin\": " + JsonString(p.name) + ", \"class_type\": " + std::to_string(c.classType) +
           ", \"class\": " + JsonString(c.name) + ", \"description\": " + JsonString(c.description) +
           ",\n \"types\": " + types + "],\n \"keys\": " + Entries(c.schema.keys) +
           ",\n \"attributes\": " + Entries(c.schema.attrs) + "}\n";
}
