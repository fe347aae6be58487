// kelvara build: one component from its dimensions to a file.
#include <cstdlib>
#include <filesystem>
#include <iostream>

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

const char kBuildUsage[] =
    "usage: kelvara build PLUGIN [KEY=VALUE ...] [--row ROW] [--params FILE] [--class N]\n"
    "                     [--type TEXT] [--order TEXT] [--color R,G,B] [--attr KEY=VALUE ...]\n"
    "                     [--engrave | --no-engrave] [--root DIR] [-o FILE] [--format F]\n"
    "                     [--report] [-q | -v]\n"
    "\n"
    "Builds one catalog component with the plug-in's entry point.\n"
    "  PLUGIN          plug-in name (e.g. ostrave) or path of its library\n"
    "  KEY=VALUE       dimensions and options, sent in the order given; a key given\n"
    "                  twice is warned about and the last value wins. Words ad_...=V\n"
    "                  and ClassType=N are attributes (as --attr), not dimensions\n"
    "  --row ROW       a line of catalog/PLUGIN.tsv: ClassType, Type, Order and the\n"
    "                  KEY=VALUE words, separated by tabs (or all by spaces)\n"
    "  --params FILE   KEY=VALUE lines ('-': standard input); blank lines and lines\n"
    "                  starting with '#' are skipped\n"
    "  --class N       model class number (attribute ClassType; see kelvara classes)\n"
    "  --type TEXT     series or variant text (key Type)\n"
    "  --order TEXT    ordered part number (key Order); names the bodies\n"
    "  --color R,G,B   body colour, 0..255 per channel (default 180,180,180, grey);\n"
    "                  three values all up to 1 with a fraction (0.5,0.5,0.5) are\n"
    "                  refused as a usage error: give 128,128,128\n"
    "  --attr KEY=VALUE  any further attribute (repeatable), e.g. --attr ad_plan=1\n"
    "  --engrave, --no-engrave  cut the Order text into the part, or not, for this\n"
    "                  build (default: the install root's setting PartNumber in\n"
    "                  HOOPS_Ctrl/setting.ini; the root is not changed)\n"
    "  --root DIR      install root (default: $Corvane_Path_TRV, else the sample root)\n"
    "  -o FILE         write the model; format by extension: .step/.stp, .glb, .stl.\n"
    "                  '-o -' writes it to standard output, as STEP unless --format\n"
    "                  stl or glb. Without -o nothing is written: the messages and a\n"
    "                  summary line still tell how the build went\n"
    "  --report        print one JSON object on standard output: messages, errors,\n"
    "                  notices, warnings, inputs, position, file, and per body: name,\n"
    "                  colour, volume, surface area, box, valid closed solid\n"
    "  -q              no warnings, messages or summary on standard error\n"
    "  -v              also the library, install root, engraving and pairs sent\n"
    "\n"
    "Standard output holds only the report or the file of '-o -'. The plug-in's\n"
    "messages go to standard error, one per line, with kelvara's warnings about\n"
    "keys sent in vain or twice, values that are not numbers and attributes the\n"
    "plug-in does not read. Every message is an error except a notice (the\n"
    "\"SC<--->...\" box text); warnings never change the exit code.\n"
    "\n"
    "Exit codes: 0 model built, no error message; 4 model built (and written) but\n"
    "the plug-in reported errors; 3 no model (the messages say why); 2 usage error;\n"
    "1 plug-in not found or not loadable, or the file not written.\n";

namespace {

int Usage(const std::string& why) {
    std::cerr << "kelvara build: " << why << " (see kelvara build --help)\n";
    return kExitUsage;
}

int Fail(const std::string& why) {
    std::cerr << "kelvara: " << why << "\n";
    return kExitFailure;
}

bool SendsColour(const BuildRequest& r) {
    for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"})
        if (LastValue(r.attributes, key)) return true;
    return false;
}

// Whether the plug-in will engrave, and why.
bool EngravingOn(const BuildRequest& r, const std::string& root, std::string& why) {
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

void Sent(const std::vector<KeyValue>& pairs, CStringArray& names, CStringArray& values) {
    for (const auto& p : pairs) {
        names.Add(CString(p.key.c_str()));
        values.Add(CString(p.value.c_str()));
    }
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

    std::string path, err;
    if (!FindPlugin(r.plugin, path, err)) return IsPluginWord(r.plugin) ? Fail(err) : Usage(err);
    LoadedPlugin plugin;
    if (!LoadPlugin(path, plugin, err)) return Fail(err);
    if (!r.output.empty() && !CheckOutputPath(r.output, err)) return Fail(err);

    const RootChoice root = ChooseInstallRoot(r.root);
    std::error_code ec;
    if (!r.quiet && !std::filesystem::is_directory(root.path, ec))
        std::cerr << "kelvara: warning: install root " << root.path << " (" << root.source
                  << ") is not a folder; part-number engraving and templates are unavailable\n";
    ExportInstallRoot(root.path);
    if (r.engrave >= 0) setenv(kPartNumberOverrideVariable, r.engrave ? "1" : "0", 1);
    std::string engraveWhy;
    const bool engrave = EngravingOn(r, root.path, engraveWhy);

    if (!SendsColour(r))
        for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"})
            r.attributes.push_back({key, std::to_string(kDefaultGrey)});

    const std::vector<std::string> warnings = InputWarnings(plugin, r);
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

    CStringArray names, values, attrNames, attrValues, messages;
    Sent(r.dimensions, names, values);
    Sent(r.attributes, attrNames, attrValues);
    asm_model* model = nullptr;
    SPAposition pos;
    try {
        plugin.entry(names, values, model, pos, attrNames, attrValues, messages);
    } catch (const std::exception& e) {
        return Fail(std::string("the plug-in refused the call: ") + e.what());
    }

    BuildSummary s;
    s.plugin = plugin.name;
    s.warnings = warnings;
    s.position = pos;
    s.hasModel = model != nullptr;
    s.bodies = ReportBodies(model);
    s.root = root.path;
    s.engrave = engrave;
    for (const auto& d : r.dimensions) s.dimensions.emplace_back(d.key, d.value);
    for (const auto& a : r.attributes) s.attributes.emplace_back(a.key, a.value);
    bool unknownClass = false;
    for (int i = 0; i < messages.GetSize(); ++i) {
        const std::string m = messages.GetAt(i).utf8();
        s.messages.push_back(m);
        (IsNotice(m) ? s.notices : s.errors).push_back(m);
        unknownClass = unknownClass || m == "Without this type of program!";
        if (!r.quiet) std::cerr << m << "\n";
    }
    if (unknownClass && !r.quiet)
        std::cerr << "kelvara: hint: 'kelvara classes " << r.plugin
                  << "' lists the class numbers; send one with --class N\n";

    int code = kExitOk;
    if (!model || s.bodies.empty()) {
        if (model && !r.quiet)
            std::cerr << "kelvara: the plug-in returned a model without bodies; nothing written\n";
        code = kExitNoModel;
    } else {
        if (!s.errors.empty()) code = kExitBuildErrors;
        if (!r.output.empty()) {
            std::string writeWhy;
            if (!WriteModel(model, r.output, r.format, writeWhy)) {
                std::cerr << "kelvara: " << writeWhy << "\n";
                code = kExitFailure;
            } else if (r.output != "-") {
                s.file = std::filesystem::absolute(r.output, ec).string();
            }
        }
    }

    if (r.report) std::cout << ReportJson(s);
    if (!r.quiet && model && !s.bodies.empty() && code != kExitFailure) {
        const std::string count =
            std::to_string(s.bodies.size()) + (s.bodies.size() == 1 ? " body" : " bodies");
        const std::string errors = s.errors.empty() ? "" : ", with errors (see the messages above)";
        if (!s.file.empty())
            std::cerr << "kelvara: wrote " << s.file << " (" << count << errors << ")\n";
        else if (r.output == "-")
            std::cerr << "kelvara: wrote the model to standard output (" << count << errors << ")\n";
        else
            std::cerr << "kelvara: built " << count << errors << "; nothing written (no -o)\n";
    }
    if (model) asm_model::release(model);
    return code;
}
