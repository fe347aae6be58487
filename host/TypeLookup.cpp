// Finding the class of a Type text from the plug-in's schema and class table.
#include "TypeLookup.h"

#include <utility>
#include <vector>

#include "ClassSchema.h"

int ClassOfType(const LoadedPlugin& plugin, const std::string& type, std::string& why) {
    PluginSchema schema;
    std::string unread;
    // A missing schema leaves schema empty, and the reason in unread is not used. ClassForType
    // then has only the class names to go on.
    ReadSchema(SchemaPathFor(plugin.path, plugin.name), schema, unread);  // no schema: class names alone
    std::vector<std::pair<int, std::string>> names;
    // A plug-in without a class table gives an empty list, and a class without a name is passed as
    // an empty text.
    if (plugin.info && plugin.info->classes)
        for (int i = 0; i < plugin.info->class_count; ++i)
            names.emplace_back(plugin.info->classes[i].class_type,
                               plugin.info->classes[i].class_name ? plugin.info->classes[i].class_name : "");
    const int found = ClassForType(schema, names, type, why);
    // 0 means no single class was found, and the hint is added after the reason from ClassForType.
    if (!found) why += "; give --class N (kelvara classes " + plugin.name + " lists them)";
    return found;
}

bool AddClassForType(const LoadedPlugin& plugin, BuildRequest& r, std::string& why) {
    const std::string* type = LastValue(r.dimensions, "Type");
    // A ClassType that is already given wins, and a call without a Type has nothing to look up.
    // Both return true without changing r.
    if (LastValue(r.attributes, "ClassType") || !type) return true;
    const int classType = ClassOfType(plugin, *type, why);
    if (!classType) return false;
    r.attributes.push_back({"ClassType", std::to_string(classType)});
    return true;
}
