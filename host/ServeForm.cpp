// Reading a configurator form against the served plug-ins and schemas.
#include "ServeForm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

// The whole text must match an optional sign, then digits with an optional point and decimals or a
// point and decimals, then an optional exponent of one to three digits, with blanks allowed at
// either end. A text over 40 characters is refused before the regex runs. For example " 1e2 "
// matches, strtod gives 100, and %.15g writes "100".
bool CanonicalNumber(const std::string& text, std::string& out) {
    static const std::regex number(R"(\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,3})?\s*)");
    if (text.size() > 40 || !std::regex_match(text, number)) return false;
    const double v = std::strtod(text.c_str(), nullptr);
    // An exponent such as "9e999" matches the pattern but overflows to infinity, so the check here
    // refuses it.
    if (!std::isfinite(v)) return false;
    char buffer[40];
    // Writing 0.0 in place of any zero turns "-0" into "0" instead of "-0".
    std::snprintf(buffer, sizeof buffer, "%.15g", v == 0 ? 0.0 : v);
    out = buffer;
    return true;
}

namespace {

void ReadNumbers(const std::vector<SchemaEntry>& entries, const char* prefix, const FieldReader& field,
                 std::vector<KeyValue>& out, std::map<std::string, std::string>& fieldErrors) {
    for (const SchemaEntry& e : entries) {
        const std::string name = prefix + e.name;
        const std::string value = field(name);
        // A value that holds only blanks or tabs is skipped without an error, and so is a field
        // that reads as empty.
        if (value.find_first_not_of(" \t") == std::string::npos) continue;
        std::string number;
        // The kept pair carries the schema's own name and the rewritten number. An error is filed
        // under the prefixed field name, such as "k.D", so it can be tied to its field.
        if (CanonicalNumber(value, number))
            out.push_back({e.name, number});
        else
            fieldErrors[name] = e.name + " must be a number";
    }
}

}  // namespace

bool ReadServeForm(const ServedCatalog& catalog, const FieldReader& field, ServeJob& job,
                   std::string& why, std::map<std::string, std::string>& fieldErrors) {
    job = ServeJob{};
    job.plugin = FindServedPlugin(catalog, field("plugin"));
    if (!job.plugin) return why = "no such plug-in", false;
    job.cls = FindServedClass(*job.plugin, field("class"));
    if (!job.cls) return why = job.plugin->name + " has no such class", false;
    const std::string type = field("type");
    if (!type.empty()) {
        // The Type that is stored is the schema's own text, taken from the entry that matched.
        for (const auto& t : job.cls->schema.types)
            if (t.name == type) job.type = t.name;
        if (job.type.empty()) return why = "class " + job.cls->name + " knows no such Type", false;
    }
    // Both lists are read even when the first one has errors, so every bad field is collected in
    // one pass. Any error makes the result false.
    ReadNumbers(job.cls->schema.keys, "k.", field, job.dimensions, fieldErrors);
    ReadNumbers(job.cls->schema.attrs, "a.", field, job.attributes, fieldErrors);
    return fieldErrors.empty();
}
