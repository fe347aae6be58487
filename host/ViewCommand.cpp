// kelvara view FILE.glb -o FILE.html: the viewer page of an existing binary
// glTF file.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "ViewerPage.h"

const char kViewUsage[] =
    "usage: kelvara view FILE.glb -o FILE.html\n"
    "\n"
    "Writes a page that shows the binary glTF file in any browser, offline: the\n"
    "file and the viewer are inside the page.\n";

int RunView(const std::vector<std::string>& args) {
    std::string input, output;
    for (size_t i = 0; i < args.size(); ++i) {
        // --help is honored wherever it appears, even after other arguments.
        if (args[i] == "--help" || args[i] == "-h") return std::cout << kViewUsage, kExitOk;
        // -o takes the next argument only once. A second -o, or a -o with nothing after it, falls
        // through to the error, because it starts with '-'.
        if ((args[i] == "-o" || args[i] == "--output") && i + 1 < args.size() && output.empty()) {
            output = args[++i];
        } else if (input.empty() && !args[i].empty() && args[i][0] != '-') {
            input = args[i];
        } else {
            std::cerr << "kelvara view: unexpected '" << args[i] << "' (see kelvara view --help)\n";
            return kExitUsage;
        }
    }
    if (input.empty() || output.empty()) {
        std::cerr << "kelvara view: give FILE.glb and -o FILE.html (see kelvara view --help)\n";
        return kExitUsage;
    }
    std::string glb, why;
    // The page title is the input's file name without its folder. The page has no report and no
    // notes.
    if (!ReadGlb(input, glb, why) ||
        !WriteViewerPage(ViewerPage(glb, std::filesystem::path(input).filename().string(), "", {}),
                         output, why)) {
        std::cerr << "kelvara: " << why << "\n";
        return kExitFailure;
    }
    std::cerr << "kelvara: wrote " << output << "\n";
    return kExitOk;
}
