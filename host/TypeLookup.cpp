// Finding the class of a Type text from the plug-in's schema and class table.
#include "TypeLookup.h"

#include <utility>
#include <vector>

#include "ClassSchema.h"

int ClassOfType(const LoadedPlugin& plugin, const std::string& type, std::string& why) {
    PluginSchema schema;
    std::string unread;
    ReadSchema(SchemaPathFor(plugin.path, plugin.name), schema, unread);  // no schema: class names alone
    std::vector<std::pair<int, std::string>> names;
    if (plugin.info && plugin.info->classes)
        for (int i = 0; i < plugin.info->class_count; ++i)
            names.emplace_back(plugin.info->classes[i].class_type,
                               plugin.info->classes[i].class_name ? plugin.info->classes[i].class_name : "");
    const int found = ClassForType(schema, names, type, why);
    if (!found) why += "; give --class N (kelvara classes " + plugin.name + " lists them)";
    return found;
}

namespace {

int IndexOf(const CStringArray& a, const wchar_t* key) {
    int at = -1;  // the last one: a key given twice keeps its last value
    for (int i = 0; i < a.GetSize(); ++i)
        if (a.GetAt(i) == CString(key)) at = i;
    return at;
}

}  // namespace

bool AddClassForType(const LoadedPlugin& plugin, const CStringArray& names, const CStringArray& values,
                     CStringArray& attrNames, CStringArray& attrValues, std::string& why) {
    const int type = IndexOf(names, L"Type");
    if (IndexOf(attrNames, L"ClassType") >= 0 || type < 0 || type >= values.GetSize()) return true;
    const int classType = ClassOfType(plugin, values.GetAt(type).utf8(), why);
    if (!classType) return false;
    attrNames.Add(CString(L"ClassType"));
    attrValues.Add(CString(std::to_string(classType).c_str()));
    return true;
}
