// Writes a fuzzer's first inputs into the folder given: one file per example
// of the plug-in's catalog (the one the build names), named after its line;
// with --one-per-class only the first example of each class. The first
// example of each class (with --one-per-class: of the first class) is also
// written asking for engraving. With --dict FILE it also writes a dictionary
// for the fuzzer (-dict=): the catalog's keys, Type texts, class numbers,
// catalog numbers (No) and the texts its rows send (Color=R), and the Type
// texts its parameter schema names beyond the catalog's.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "../support/catalog.h"
#include "fuzz_input.h"

#ifndef KELVARA_ROBUST_CATALOG
#define KELVARA_ROBUST_CATALOG "ostrave.tsv"
#endif

namespace {

void WriteDictionary(const std::string& path, const std::vector<catalog::Row>& rows) {
    std::set<std::string> words = {"@\\x0a", "#engrave\\x0a", "Type=", "Order=", "ad_ColorR=", "nan", "1e999"};
    for (const auto& row : rows) {
        words.insert("Type=" + row.type);
        words.insert("ClassType=" + std::to_string(row.classType));
        for (const auto& kv : row.dims) {
            words.insert(kv.first + "=");
            // Texts that pick a variant (Color=R, No=80S) go in whole, and
            // catalog numbers, which pick template files by their exact text.
            char* end = nullptr;
            std::strtod(kv.second.c_str(), &end);
            if (kv.first == "No" || kv.second.empty() || *end != '\0') words.insert(kv.first + "=" + kv.second);
        }
    }
    // Schema lines "ClassType<tab>type<tab>TEXT...": series the catalog has no row for.
    std::ifstream schema(catalog::Folder() + "/schema/" + KELVARA_ROBUST_CATALOG);
    for (std::string line; std::getline(schema, line);) {
        const std::vector<std::string> cols = catalog::SplitOn(line, '\t');
        if (cols.size() > 2 && cols[1] == "type" && !cols[2].empty()) words.insert("Type=" + cols[2]);
    }
    std::ofstream out(path, std::ios::trunc);
    out << "# Keys and texts of " << KELVARA_ROBUST_CATALOG << ", for the fuzzer (-dict=).\n";
    for (const auto& w : words) {
        std::string quoted;
        for (char c : w) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        out << '"' << quoted << "\"\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool onePerClass = false;
    std::string dict, folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--one-per-class")
            onePerClass = true;
        else if (a == "--dict" && i + 1 < argc)
            dict = argv[++i];
        else if (folder.empty() && a.rfind("--", 0) != 0)
            folder = a;
        else
            folder.clear(), i = argc;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: %s [--one-per-class] [--dict FILE] FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(folder);
    const std::vector<catalog::Row> rows = catalog::Load(KELVARA_ROBUST_CATALOG);
    if (!dict.empty()) WriteDictionary(dict, rows);
    std::set<int> classes;
    int n = 0;
    for (const auto& row : rows) {
        if (onePerClass && !classes.insert(row.classType).second) continue;
        const std::string name = folder + "/catalog-line-" + std::to_string(row.line);
        std::ofstream(name, std::ios::binary | std::ios::trunc) << robust::EncodeInput(robust::FromRow(row));
        ++n;
        if (onePerClass ? n == 1 : classes.insert(row.classType).second) {
            std::ofstream(name + "-engraved", std::ios::binary | std::ios::trunc)
                << robust::EncodeInput(robust::FromRow(row), true);
            ++n;
        }
    }
    std::printf("%d seeds written to %s\n", n, folder.c_str());
    return n > 0 ? 0 : 1;
}
