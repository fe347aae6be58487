// A plug-in's parameter schema: per model class the keys it reads (as a user
// sends them, after the alternate-key rules), what each means, its unit, the
// catalog example's value and the check made before building; the Type texts
// and the attributes the class knows. One tab-separated file per plug-in,
// "<plug-in>.tsv" in the folder "schema" beside the plug-in library:
//   ClassType <tab> item <tab> name <tab> meaning <tab> unit <tab> example <tab> check
// item is "type", "key" or "attr"; lines starting with '#' and empty lines
// are skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

struct SchemaEntry {
    std::string name, meaning, unit, example, check;
};

struct ClassSchema {
    int classType = 0;
    std::vector<SchemaEntry> types;  // the Type texts of the class
    std::vector<SchemaEntry> keys;   // dimension keys, in the file's order
    std::vector<SchemaEntry> attrs;  // attributes besides ClassType and colour
};

using PluginSchema = std::map<int, ClassSchema>;

// Reads a schema file. False with a one-line reason when it cannot be read or
// a line is malformed (the line number is named).
bool ReadSchema(const std::string& path, PluginSchema& out, std::string& why);

// The schema file of a plug-in library: "schema/<name>.tsv" beside it.
std::string SchemaPathFor(const std::string& libraryPath, const std::string& pluginName);

// The class a Type text builds when no ClassType is given: the one class
// whose schema lists the Type exactly, else the one class whose series code
// (the class name after "Model") the Type holds. 0 with the reason when no
// class or more than one fits.
int ClassForType(const PluginSchema& schema, const std::vector<std::pair<int, std::string>>& classNames,
                 const std::string& type, std::string& why);
