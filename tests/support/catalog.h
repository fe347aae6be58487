// Reader of the example-component catalogs in catalog/<plug-in>.tsv: one
// component per line, tab-separated ClassType, Type text, Order text and the
// dimensions as KEY=VALUE words separated by spaces (a word whose key starts
// with "ad_", such as ad_front_type=2, is an attribute of the call). Lines
// starting with '#' and empty lines are skipped.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace catalog {

struct Row {
    std::string file;  // where the row was read, for failure messages
    int line = 0;
    int classType = 0;
    std::string type;
    std::string order;
    std::vector<std::pair<std::string, std::string>> dims;  // in file order

    bool Has(const std::string& key) const {
        for (const auto& kv : dims)
            if (kv.first == key) return true;
        return false;
    }
    // The value of a key (the last one when given twice), fallback when absent.
    double Get(const std::string& key, double fallback = 0) const {
        double v = fallback;
        for (const auto& kv : dims)
            if (kv.first == key) v = std::strtod(kv.second.c_str(), nullptr);
        return v;
    }
    // Where the row comes from, for test names and failure messages.
    std::string Where() const { return file + ":" + std::to_string(line) + " " + order; }
};

// Rows print as where they come from in test failure messages.
inline void PrintTo(const Row& r, std::ostream* os) { *os << r.Where(); }

// The folder holding the catalogs: KELVARA_CATALOG_DIR when the build defines
// it, else catalog/ in the source tree this header belongs to.
inline std::string Folder() {
#ifdef KELVARA_CATALOG_DIR
    return KELVARA_CATALOG_DIR;
#else
    namespace fs = std::filesystem;
    return (fs::weakly_canonical(fs::path(__FILE__)).parent_path().parent_path().parent_path() /
            "catalog")
        .string();
#endif
}

inline std::vector<std::string> SplitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, sep)) parts.push_back(piece);
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

// Every row of the file; a malformed line throws std::runtime_error naming it.
inline std::vector<Row> Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open catalog " + path);
    std::vector<Row> rows;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string> cols = SplitOn(text, '\t');
        if (cols.size() != 4) throw std::runtime_error(where + ": expected 4 tab-separated columns");
        Row row;
        row.file = std::filesystem::path(path).filename().string();
        row.line = number;
        char* end = nullptr;
        row.classType = static_cast<int>(std::strtol(cols[0].c_str(), &end, 10));
        if (cols[0].empty() || *end != '\0') throw std::runtime_error(where + ": bad ClassType");
        row.type = cols[1];
        row.order = cols[2];
        std::istringstream words(cols[3]);
        std::string word;
        while (words >> word) {
            const size_t eq = word.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == word.size())
                throw std::runtime_error(where + ": bad dimension word '" + word + "'");
            row.dims.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The rows of one catalog file (name without folder, "ostrave.tsv").
inline std::vector<Row> Load(const std::string& name) { return Read(Folder() + "/" + name); }

}  // namespace catalog
