// Writes the fuzzers' first inputs into the folder given: one file per
// catalog example, named after its line; with --one-per-class only the first
// example of each class. The first example of each class (with
// --one-per-class: of the first class) is also written asking for engraving.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "../support/catalog.h"
#include "fuzz_input.h"

int main(int argc, char** argv) {
    const bool onePerClass = argc == 3 && std::string(argv[1]) == "--one-per-class";
    if (argc != 2 && !onePerClass) {
        std::fprintf(stderr, "usage: ostrave_fuzz_seeds [--one-per-class] FOLDER\n");
        return 2;
    }
    const std::string folder = argv[argc - 1];
    std::filesystem::create_directories(folder);
    std::set<int> classes;
    int n = 0;
    for (const auto& row : catalog::Load("ostrave.tsv")) {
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
