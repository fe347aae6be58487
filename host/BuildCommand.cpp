// kelvara build: one component from its dimensions to a file.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "BuildCall.h"
#include "BuildRequest.h"
#include "Commands.h"
#include "Engraving.h"
#include "IniFile.h"
#include "InputWarnings.h"
#include "InstallPaths.h"
#include "MessageKinds.h"
#include "OutputFile.h"
#include "PartNumberSwitch.h"
#include "PluginLoader.h"
#include "Report.h"
#include "RootChoice.h"
#include "TypeLookup.h"
#include "ViewerPage.h"

namespace {

// A mistake in the command line gets the usage exit code and a pointer to help. Fail is for errors
// met while running.
int Usage(const std::string& why) {
    std::cerr << "kelvara build: " << why << " (see kelvara build --help)\n";
    return kExitUsage;
}

int Fail(const std::string& why) {
    std::cerr << "kelvara: " << why << "\n";
    return kExitFailure;
}

// Whether the plug-in will engrave, and why.
bool EngravingOn(const BuildRequest& r, const std::string& root, std::string& why) {
    // Precedence: the command-line option, then the environment override, then PartNumber=1 in the
    // install root's settings. With no settings file, engraving is off.
    if (r.engrave >= 0) {
        why = r.engrave ? "--engrave" : "--no-engrave";
        return r.engrave == 1;
    }
    const int forced = PartNumberOverride();
    if (forced >= 0) {
        why = std::string("environment ") + kPartNumberOverrideVariable;
        return forced == 1;
    }
    why = "the install root's settings";
    const std::string settings = ResolveInstallPath(root, kSettingsPath);
    return !settings.empty() && ReadIniInt(settings, "Setting", "PartNumber", 0) == 1;
}

std::string PairsText(const std::vector<KeyValue>& pairs) {
    std::string text;
    for (const auto& p : pairs) text += " " + p.key + "=" + p.value;
    return text.empty() ? " (none)" : text;
}

// The page of the built part: its glTF, its report and its messages. The page
// is named after the Order sent, else the Type, else the plug-in.
bool WritePartPage(const asm_model* model, const BuildRequest& r, const BuildSummary& s,
                   std::string& why) {
    // mkdtemp replaces the trailing XXXXXX in place, hence the writable buffer.
    std::string folder = (std::filesystem::temp_directory_path() / "kelvara-page-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        why = "cannot make a temporary folder for " + r.output;
        return false;
    }
    const std::string glbPath = folder + "/part.glb";
    std::string glb;
    const outcome exported = api_export_gltf(model, glbPath);
    const bool read = exported.ok() && ReadGlb(glbPath, glb, why);
    std::error_code ec;
    // The folder is removed before the results are checked, so it goes on every path. The glTF
    // bytes are already in glb.
    std::filesystem::remove_all(folder, ec);
    if (!exported.ok()) {
        why = "cannot write " + r.output + ": " + exported.text();
        return false;
    }
    if (!read) return false;
    // For example, an empty Order and Type "A" title the page "A". Neither present falls back to
    // the plug-in's name.
    std::string title = s.plugin;
    if (const std::string* order = LastValue(r.dimensions, "Order"); order && !order->empty())
        title = *order;
    else if (const std::string* type = LastValue(r.dimensions, "Type"); type && !type->empty())
        title = *type;
    return WriteViewerPage(ViewerPage(glb, title, ReportJson(s), {}), r.output, why);
}

}  // namespace

int RunBuild(const std::vector<std::string>& args) {
    BuildRequest r;
    const std::string why = ParseBuildArgs(args, r);
    if (r.help) {
        std::cout << kBuildUsage;
        return kExitOk;
    }
    if (!why.empty()) return Usage(why);
    return RunBuildRequest(r);
}

int RunBuildRequest(BuildRequest r) {
    std::string path, err;
    // A name that is not found is a usage error unless IsPluginWord accepts it, in which case it
    // is a failure.
    if (!FindPlugin(r.plugin, path, err)) return IsPluginWord(r.plugin) ? Fail(err) : Usage(err);
    LoadedPlugin plugin;
    if (!LoadPlugin(path, plugin, err)) return Fail(err);
    // The output path is checked before the plug-in is called, so a bad path fails without
    // building.
    if (!r.output.empty() && !CheckOutputPath(r.output, err)) return Fail(err);

    if (!AddClassForType(plugin, r, err)) return Usage(err);

    const RootChoice root = ChooseInstallRoot(r.root);
    std::vector<std::string> warnings;
    std::error_code ec;
    if (!std::filesystem::is_directory(root.path, ec))
        warnings.push_back("install root " + root.path + " (" + root.source +
                           ") is not a folder; part-number engraving and templates are unavailable");
    ExportInstallRoot(root.path);
    // The command-line choice is put in the environment too, so code that reads the variable sees
    // it.
    if (r.engrave >= 0) setenv(kPartNumberOverrideVariable, r.engrave ? "1" : "0", 1);
    std::string engraveWhy;
    const bool engrave = EngravingOn(r, root.path, engraveWhy);

    // Added before the warnings and the verbose listing, so both see the grey attributes.
    AddDefaultColour(r);

    for (const auto& w : InputWarnings(plugin, r)) warnings.push_back(w);
    if (r.verbose) {
        std::cerr << "kelvara: plug-in " << plugin.path << " (" << plugin.entryName << ")\n"
                  << "kelvara: install root " << root.path << " (" << root.source << ")\n"
                  << "kelvara: part-number engraving " << (engrave ? "on" : "off") << " ("
                  << engraveWhy << ")\n"
                  << "kelvara: dimensions" << PairsText(r.dimensions) << "\n"
                  << "kelvara: attributes" << PairsText(r.attributes) << "\n";
    }
    if (!r.quiet)
        for (const auto& w : warnings) std::cerr << "kelvara: warning: " << w << "\n";

    EntryResult call;
    std::string refused;
    if (!CallEntry(plugin, r, call, refused)) return Fail(refused);
    asm_model* model = call.model;
    const SPAposition pos = call.pos;

    BuildSummary s;
    s.plugin = plugin.name;
    s.warnings = warnings;
    s.position = pos;
    s.hasModel = model != nullptr;
    // Body details are gathered only when the report or the html page will use them.
    s.bodies = ReportBodies(model, r.report || r.format == "html");
    s.root = root.path;
    s.engrave = engrave;
    for (const auto& d : r.dimensions) s.dimensions.emplace_back(d.key, d.value);
    for (const auto& a : r.attributes) s.attributes.emplace_back(a.key, a.value);
    bool unknownClass = false;
    for (const std::string& m : call.messages) {
        s.messages.push_back(m);
        (IsNotice(m) ? s.notices : s.errors).push_back(m);
        // This exact plug-in message is what triggers the hint about class numbers.
        unknownClass = unknownClass || m == "Without this type of program!";
        if (!r.quiet) std::cerr << m << "\n";
    }
    if (unknownClass && !r.quiet)
        std::cerr << "kelvara: hint: 'kelvara classes " << r.plugin
                  << "' lists the class numbers; send one with --class N\n";

    int code = kExitOk;
    // No model, or no bodies, gives kExitNoModel. Plug-in errors give kExitBuildErrors but the
    // file is still written. A failed write turns the code into kExitFailure.
    if (!model || s.bodies.empty()) {
        if (model && !r.quiet)
            std::cerr << "kelvara: the plug-in returned a model without bodies; nothing written\n";
        code = kExitNoModel;
    } else {
        if (!s.errors.empty()) code = kExitBuildErrors;
        if (!r.output.empty()) {
            std::string writeWhy;
            const bool written = r.format == "html" ? WritePartPage(model, r, s, writeWhy)
                                                    : WriteModel(model, r.output, r.format, writeWhy);
            if (!written) {
                std::cerr << "kelvara: " << writeWhy << "\n";
                code = kExitFailure;
            } else if (r.output != "-") {
                // The report gets the absolute path; standard output leaves s.file empty.
                s.file = std::filesystem::absolute(r.output, ec).string();
            }
            for (const std::string& also : r.alsoWrite) {
                const std::string ext = std::filesystem::path(also).extension().string();
                // Once any write has failed, the remaining extra files are skipped. Each file's
                // format is its extension without the dot.
                if (code != kExitFailure && !WriteModel(model, also, ext.empty() ? "" : ext.substr(1), writeWhy)) {
                    std::cerr << "kelvara: " << writeWhy << "\n";
                    code = kExitFailure;
                }
            }
        }
    }

    // The report is printed even when nothing was written.
    if (r.report) std::cout << ReportJson(s);
    if (!r.quiet && model && !s.bodies.empty() && code != kExitFailure) {
        const std::string count =
            std::to_string(s.bodies.size()) + (s.bodies.size() == 1 ? " body" : " bodies");
        const size_t n = s.errors.size();
        const std::string errors =
            n ? ", but the plug-in reported " + std::to_string(n) + (n == 1 ? " error" : " errors") : "";
        if (!s.file.empty())
            std::cerr << "kelvara: wrote " << s.file << " (" << count << ")" << errors << "\n";
        else if (r.output == "-")
            std::cerr << "kelvara: wrote the model to standard output (" << count << ")" << errors << "\n";
        else
            std::cerr << "kelvara: built " << count << "; nothing written (no -o)" << errors << "\n";
    }
    // Released last, after the report and the page have used the model.
    if (model) asm_model::release(model);
    return code;
}
