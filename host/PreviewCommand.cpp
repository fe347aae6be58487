// kelvara preview PLUGIN: runs a plug-in's developer hooks, bound by their
// exported names, and says what their message boxes said and where their
// preview files went.
#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "DeveloperFiles.h"
#include "MessageBox.h"
#include "PluginLoader.h"

const char kPreviewUsage[] =
    "usage: kelvara preview PLUGIN\n"
    "\n"
    "Runs the plug-in's developer hooks: localShow, then ReadDataFromInterface\n"
    "where the plug-in has it. They read the plug-in's test file and write empty\n"
    "preview scenes as binary glTF. Their fixed Windows paths lie below the\n"
    "developer folder, $Kelvara_Dev_Path (default: the current folder), the drive\n"
    "letter as the first folder: C:\\local.hsf is written as C/local.glb. The\n"
    "texts of their message boxes and the files written are printed.\n";

namespace {

// This is the sink the plug-in calls for each message box. boxes is the vector handed over with
// setSink, and each text is stored as UTF-8.
void CollectBox(const wchar_t* text, void* boxes) {
    static_cast<std::vector<std::string>*>(boxes)->push_back(CString(text).utf8());
}

struct FileState {
    bool exists = false;
    struct timespec changed {};
};
// A missing file gives exists false. The modification time is kept to the nanosecond for Changed.
FileState StateOf(const std::string& path) {
    FileState f;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        f.exists = true;
        f.changed = st.st_mtim;
    }
    return f;
}
// A file counts as written when it exists now and either did not exist before or its modification
// time differs.
bool Changed(const FileState& before, const FileState& after) {
    return after.exists && (!before.exists || after.changed.tv_sec != before.changed.tv_sec ||
                            after.changed.tv_nsec != before.changed.tv_nsec);
}

}  // namespace

int RunPreview(const std::vector<std::string>& args) {
    // The comma operator prints the usage and then returns kExitOk.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return std::cout << kPreviewUsage, kExitOk;
    if (args.size() != 1 || !IsPluginWord(args[0])) {
        std::cerr << "kelvara preview: give one PLUGIN (see kelvara preview --help)\n";
        return kExitUsage;
    }
    std::string path, why;
    LoadedPlugin plugin;
    if (!FindPlugin(args[0], path, why) || !LoadPlugin(path, plugin, why)) {
        std::cerr << "kelvara: " << why << "\n";
        return kExitFailure;
    }
    // LoadPlugin left the library loaded, so this dlopen of the same path hands back that same
    // library for the hook lookups.
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto localShow = lib ? reinterpret_cast<int (*)()>(dlsym(lib, "localShow")) : nullptr;
    auto setSink = lib ? reinterpret_cast<void (*)(kelvara_message_box_sink, void*)>(
                             dlsym(lib, "kelvaraSetMessageBoxSink"))
                       : nullptr;
    // Only localShow is required; the message-box sink and ReadDataFromInterface are optional.
    if (!localShow) {
        std::cerr << "kelvara: " << path << " has no localShow\n";
        return kExitFailure;
    }
    std::vector<std::string> boxes;
    if (setSink) setSink(&CollectBox, &boxes);

    // Both preview paths are resolved and their states taken before any hook runs, so only files
    // the hooks touch are reported.
    const std::string outputs[] = {PreviewFilePath(L"C:\\local.hsf"), PreviewFilePath(L"C:\\part.hsf")};
    const FileState before[] = {StateOf(outputs[0]), StateOf(outputs[1])};

    std::cout << "localShow returned " << localShow() << "\n";
    if (void* read = dlsym(lib, "ReadDataFromInterface")) {
        // Only the pin-point-gate-bushing plug-in's takes an entity and a position.
        if (plugin.name == "morvath") {
            ENTITY* entity = nullptr;
            SPAposition pos;
            const int r = reinterpret_cast<int (*)(ENTITY*&, SPAposition&)>(read)(entity, pos);
            std::cout << "ReadDataFromInterface returned " << r << " (position " << pos.x() << ", "
                      << pos.y() << ", " << pos.z() << ")\n";
        } else {
            std::cout << "ReadDataFromInterface returned " << reinterpret_cast<int (*)()>(read)() << "\n";
        }
    }
    // The sink is cleared before boxes goes out of scope, so a later message box cannot write into
    // a destroyed vector.
    if (setSink) setSink(nullptr, nullptr);
    for (const std::string& b : boxes) std::cout << "message box: " << b << "\n";
    for (int i = 0; i < 2; ++i)
        if (Changed(before[i], StateOf(outputs[i]))) {
            std::error_code ec;
            // absolute then lexically_normal print a relative developer folder cleanly:
            // ./dev/../out/C/local.glb shows as <current folder>/out/C/local.glb.
            std::cout << "wrote " << std::filesystem::absolute(outputs[i], ec).lexically_normal().string()
                      << "\n";
        }
    return kExitOk;
}
