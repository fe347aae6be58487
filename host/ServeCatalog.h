// What `kelvara serve` offers: every plug-in found at start, its model classes
// and each class's schema. A request chooses from these lists; its own texts
// never name a library, a file or a key.
#pragma once

#include <string>
#include <vector>

#include "ClassSchema.h"

struct ServedClass {
    int classType = 0;
    std::string name, description;
    ClassSchema schema;
};

struct ServedPlugin {
    std::string name;  // e.g. "ostrave"
    std::string path;  // the library file
    std::vector<ServedClass> classes;
};

using ServedCatalog = std::vector<ServedPlugin>;

// Every loadable plug-in of the search folders with a class table (the first
// found of a name wins), with its schema; a plug-in whose schema cannot be read
// is served with classes that list no keys, and the reason goes to notes.
ServedCatalog LoadServedCatalog(std::vector<std::string>& notes);

// The plug-in and class a request names, or null.
const ServedPlugin* FindServedPlugin(const ServedCatalog& c, const std::string& name);
const ServedClass* FindServedClass(const ServedPlugin& p, const std::string& classType);

// [{"plugin", "classes": [{"class_type", "class", "description"}]}]
std::string ServedCatalogJson(const ServedCatalog& c);

// One class's form: {"plugin", "class_type", "class", "description", "types":
// [texts], "keys" and "attributes": [{"key", "meaning", "unit", "example", "check"}]}.
std::string ServedClassJson(const ServedPlugin& p, const ServedClass& c);
