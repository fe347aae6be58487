// kelvara: builds catalog mould components with the plug-in libraries and
// writes files a CAD system opens.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

#ifndef KELVARA_VERSION
// Fallback used when the build does not define KELVARA_VERSION, so --version always prints a
// version.
#define KELVARA_VERSION "0"
#endif

// Printed for --help, -h and a bare help. The exit codes listed here describe what the Run
// functions return through the kExit constants, so the text must change together with them.
const char kMainUsage[] =
    "usage: kelvara COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  build PLUGIN [KEY=VALUE ...] [options]   build one component (kelvara build --help)\n"
    "  batch ROWS [-o DIR] [options]           every row of a catalog file (kelvara batch --help)\n"
    "  classes [PLUGIN [N]]                    the plug-ins, a plug-in's classes, a class's keys\n"
    "  preview PLUGIN                          run the plug-in's developer hooks\n"
    "  view FILE.glb -o FILE.html              a page showing a glTF file in a browser\n"
    "  serve [--port P]                        the configurator in a browser (127.0.0.1)\n"
    "  help [COMMAND]                          this text, or the command's\n"
    "\n"
    "  --version                               the program's version\n"
    "\n"
    "Plug-ins are looked up as PLUGIN.so in $KELVARA_PLUGIN_PATH, then in the\n"
    "library folder next to this program; a path names a library directly.\n"
    "Exit codes: 0 done, 4 model built with error messages, 3 no model,\n"
    "2 usage error, 1 plug-in not found or not loadable, or file not written.\n";

int main(int argc, char** argv) {
    // argv[0] is skipped, so args holds only the command and its arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    // A call with no command at all is a usage error, reported on stderr.
    if (args.empty()) {
        std::cerr << "kelvara: missing COMMAND (see kelvara --help)\n";
        return kExitUsage;
    }
    const std::string command = args.front();
    // The command is removed before dispatch, so each Run function sees only its own arguments:
    // "kelvara build P A=1" passes {"P", "A=1"} to RunBuild.
    args.erase(args.begin());
    if (command == "--version") {
        std::cout << "kelvara " << KELVARA_VERSION << "\n";
        return kExitOk;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        // Only the word help looks at a following name. "--help build" ignores the extra argument
        // and prints the main text.
        if (command == "help" && !args.empty()) {
            if (args.front() == "build") return std::cout << kBuildUsage, kExitOk;
            if (args.front() == "batch") return std::cout << kBatchUsage, kExitOk;
            if (args.front() == "classes") return std::cout << kClassesUsage, kExitOk;
            if (args.front() == "preview") return std::cout << kPreviewUsage, kExitOk;
            if (args.front() == "view") return std::cout << kViewUsage, kExitOk;
            if (args.front() == "serve") return std::cout << kServeUsage, kExitOk;
            // A help topic that names no known command is a usage error, not the main text.
            std::cerr << "kelvara: no command '" << args.front() << "' (see kelvara --help)\n";
            return kExitUsage;
        }
        std::cout << kMainUsage;
        return kExitOk;
    }
    // The process exit code is whatever the chosen Run function returns.
    if (command == "build") return RunBuild(args);
    if (command == "classes") return RunClasses(args);
    if (command == "preview") return RunPreview(args);
    if (command == "view") return RunView(args);
    if (command == "batch") return RunBatch(args);
    if (command == "serve") return RunServe(args);
    // The configurator's build worker (kelvara serve runs it; not for users).
    if (command == "serve-build") return RunServeBuild(args);
    // Any name not matched above, including a misspelt command, ends here as a usage error.
    std::cerr << "kelvara: unknown command '" << command << "' (see kelvara --help)\n";
    return kExitUsage;
}
