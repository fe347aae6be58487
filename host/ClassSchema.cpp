// Reading a plug-in's parameter schema and finding a class by its Type.
#include "ClassSchema.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// std::getline yields no cell after a final tab, so one is added: "1\ttype\t" gives the cells "1",
// "type" and "" rather than two cells.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

// Only 1 to 9 decimal digits with a value above zero are accepted, so n stays below 1,000,000,000
// and fits an int; "0", "+5" and "-5" fail, and "007" reads as 7.
bool ParseClassType(const std::string& s, int& n) {
    if (s.empty() || s.size() > 9) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n > 0;
}

}  // namespace

// Entries are appended to out without clearing it, and lines naming the same ClassType merge into
// one ClassSchema. On failure out keeps the lines read before the bad one.
bool ReadSchema(const std::string& path, PluginSchema& out, std::string& why) {
    std::ifstream in(path);
    if (!in) {
        why = "no parameter schema at " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return of CRLF files so that the last cell compares cleanly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells = SplitTabs(line);
        // Padding to seven cells lets a short line read its missing trailing fields as empty.
        // resize never shrinks, so a line of eight or more cells still fails the size test below.
        cells.resize(std::max<size_t>(cells.size(), 7));
        int classType = 0;
        const std::string& item = cells[1];
        if (cells.size() > 7 || !ParseClassType(cells[0], classType) || cells[2].empty() ||
            (item != "type" && item != "key" && item != "attr")) {
            why = path + ":" + std::to_string(number) +
                  ": expected ClassType, type|key|attr, name, meaning, unit, example, check";
            return false;
        }
        ClassSchema& c = out[classType];
        c.classType = classType;
        const SchemaEntry e{cells[2], cells[3], cells[4], cells[5], cells[6]};
        (item == "type" ? c.types : item == "key" ? c.keys : c.attrs).push_back(e);
    }
    return true;
}

// Example: "/opt/k/lib/libfoo.so" and "foo" give "/opt/k/lib/schema/foo.tsv". A bare file name
// gives the relative "schema/foo.tsv".
std::string SchemaPathFor(const std::string& libraryPath, const std::string& pluginName) {
    return (std::filesystem::path(libraryPath).parent_path() / "schema" / (pluginName + ".tsv")).string();
}

int ClassForType(const PluginSchema& schema, const std::vector<std::pair<int, std::string>>& classNames,
                 const std::string& type, std::string& why) {
    std::set<int> exact;
    for (const auto& kv : schema)
        for (const auto& t : kv.second.types)
            if (t.name == type) exact.insert(kv.first);
    std::set<int> holding;
    if (exact.empty()) {
        for (const auto& c : classNames) {
            // The code is the text after the first "Model": "ModelAB12" gives "AB12", which the
            // Type "AB12-40" holds. A name without "Model", or ending in it, gives an empty code
            // and never matches.
            const size_t at = c.second.find("Model");
            const std::string code = at == std::string::npos ? std::string() : c.second.substr(at + 5);
            if (!code.empty() && type.find(code) != std::string::npos) holding.insert(c.first);
        }
    }
    const std::set<int>& found = exact.empty() ? holding : exact;
    if (found.size() == 1) return *found.begin();
    if (found.empty()) {
        why = "no class knows the Type '" + type + "'";
    } else {
        why = "the Type '" + type + "' fits classes";
        for (int n : found) why += " " + std::to_string(n);
    }
    // 0 stands for both no match and several matches; why tells them apart.
    return 0;
}
