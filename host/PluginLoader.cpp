// Plug-in lookup and binding.
#include "PluginLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Entry-point numbers of the catalog plug-ins, for libraries that do not
// describe themselves: the build's list of plug-ins (KELVARA_KNOWN_ENTRIES).
#define KELVARA_KNOWN_ENTRY(name, number) {#name, number},
// Each KELVARA_KNOWN_ENTRY(name, number) of the build's list expands to a {"name", number} pair,
// so the keys are library file stems. LoadPlugin consults them only for a library without a
// readable description.
const std::map<std::string, int> kKnownEntries = {KELVARA_KNOWN_ENTRIES};
#undef KELVARA_KNOWN_ENTRY

bool IsPlainName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The folder UseHostFolder named, when a module loaded into another program does.
fs::path& HostFolder() {
    static fs::path folder;
    return folder;
}

fs::path ProgramFolder() {
    if (!HostFolder().empty()) return HostFolder();
    std::error_code ec;
    // When /proc/self/exe cannot be read, the empty result drops both program-relative folders
    // from SearchFolders.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> SearchFolders() {
    std::vector<fs::path> out;
    if (const char* env = std::getenv("KELVARA_PLUGIN_PATH")) {
        std::string s(env);
        size_t at = 0;
        // The <= bound and the npos break visit every ':'-separated part, including an empty last
        // one: "/a::rel:/b" yields "/a" and "/b".
        while (at <= s.size()) {
            const size_t end = s.find(':', at);
            const std::string part = s.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // Only absolute folders: an empty or relative entry would make the
            // library loaded depend on the current folder.
            if (!part.empty() && part[0] == '/') out.emplace_back(part);
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }
    const fs::path prog = ProgramFolder();
    if (!prog.empty()) {
        // For a program in /opt/k/bin this adds /opt/k/lib, then /opt/k/bin.
        out.push_back(prog.parent_path() / "lib");
        out.push_back(prog);
    }
    return out;
}

}  // namespace

void UseHostFolder(const std::string& folder) { HostFolder() = folder; }

std::vector<LoadedPlugin> FoundPlugins() {
    std::vector<LoadedPlugin> out;
    std::set<std::string> seen;
    for (const std::string& folder : PluginFolders()) {
        std::error_code ec;
        std::set<std::string> libraries;
        // The sorted set orders libraries by file name within a folder. A missing or unreadable
        // folder sets ec and yields no entries.
        for (const auto& f : fs::directory_iterator(folder, ec))
            if (f.path().extension() == ".so") libraries.insert(f.path().string());
        for (const std::string& path : libraries) {
            LoadedPlugin p;
            std::string why;
            // seen holds the loaded name, which a description may change from the file stem, so
            // the first library loaded under a name wins. A library that fails to load is skipped
            // without a reason.
            if (LoadPlugin(path, p, why) && seen.insert(p.name).second) out.push_back(p);
        }
    }
    return out;
}

std::vector<std::string> PluginFolders() {
    std::vector<std::string> out;
    for (const auto& f : SearchFolders()) out.push_back(f.string());
    return out;
}

// For number 7, CreateACISMold7_JAP has 19 characters, so the name begins
// "_Z19CreateACISMold7_JAP" and ends with the fixed encoding of EntryPointFn's parameters.
std::string EntrySymbolName(int number) {
    const std::string fn = "CreateACISMold" + std::to_string(number) + "_JAP";
    return "_Z" + std::to_string(fn.size()) + fn +
           "R12CStringArrayS0_RP9asm_modelR11SPApositionS0_S0_S0_";
}

bool IsPath(const std::string& word) {
    // ".so" alone is not a path, since it is no longer than the suffix, and it then fails
    // IsPlainName because of its dot.
    return word.find('/') != std::string::npos ||
           (word.size() > 3 && word.compare(word.size() - 3, 3, ".so") == 0);
}

bool IsPluginWord(const std::string& word) { return IsPath(word) || IsPlainName(word); }

bool FindPlugin(const std::string& word, std::string& path, std::string& why) {
    const bool isPath = IsPath(word);
    std::error_code ec;
    if (isPath) {
        if (!fs::is_regular_file(word, ec)) {
            why = "no plug-in library at " + word;
            return false;
        }
        path = fs::absolute(word, ec).string();
        return true;
    }
    if (!IsPlainName(word)) {
        why = "plug-in name '" + word + "' may hold only letters, digits, '_' and '-'";
        return false;
    }
    for (const auto& folder : SearchFolders()) {
        const fs::path candidate = folder / (word + ".so");
        if (fs::is_regular_file(candidate, ec)) {
            path = fs::absolute(candidate, ec).string();
            return true;
        }
    }
    why = "plug-in '" + word + "' not found (looked for " + word +
          ".so in KELVARA_PLUGIN_PATH and the program's library folder)";
    return false;
}

bool LoadPlugin(const std::string& path, LoadedPlugin& out, std::string& why) {
    // RTLD_NOW resolves all undefined symbols at once, so a missing dependency fails here.
    // RTLD_LOCAL keeps this library's symbols from resolving other libraries' references.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* err = dlerror();
        why = std::string("cannot load ") + path + ": " + (err ? err : "unknown error");
        return false;
    }
    out.path = path;
    out.name = fs::path(path).stem().string();
    const auto* info = static_cast<const kelvara_plugin_info*>(dlsym(handle, KELVARA_PLUGIN_INFO_SYMBOL));
    if (info && info->version == KELVARA_PLUGIN_INFO_VERSION) {
        // info points into out itself, which is why LoadedPlugin's copy re-points it at the copy's
        // own described.
        out.described = *info;
        out.info = &out.described;
    } else if (info && info->version == KELVARA_PLUGIN_INFO_VERSION_2) {
        // Every field but the built flags of the classes.
        std::memcpy(&out.described, info, offsetof(kelvara_plugin_info, class_built));
        out.info = &out.described;
    } else if (info && info->version == KELVARA_PLUGIN_INFO_VERSION_1) {
        // Only the fields up to unused_keys exist in the library.
        std::memcpy(&out.described, info, offsetof(kelvara_plugin_info, text_key_count));
        out.info = &out.described;
    }
    // A description of an unknown version leaves info null, so the library is handled as one
    // without a description and looked up by its stem in kKnownEntries.
    int number = 0;
    if (out.info) {
        number = out.info->entry_number;
        if (out.info->name) out.name = out.info->name;
    } else {
        const auto it = kKnownEntries.find(out.name);
        if (it != kKnownEntries.end()) number = it->second;
    }
    // Zero or below, whether from the description or from a stem missing from the known list,
    // means no entry point is known.
    if (number <= 0) {
        why = path + " is not a catalog plug-in (no entry point known for it)";
        return false;
    }
    out.entryName = EntrySymbolName(number);
    out.entry = reinterpret_cast<EntryPointFn>(dlsym(handle, out.entryName.c_str()));
    if (!out.entry) {
        why = path + " does not export CreateACISMold" + std::to_string(number) + "_JAP";
        return false;
    }
    // The library stays loaded for the life of the program: models it built
    // may still be released after the call.
    return true;
}
