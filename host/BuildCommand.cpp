// kelvara build: one component from its dimensions to a file.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "Commands.h"
#include "RootChoice.h"
#include "ParamMap.h"
#include "PluginLoader.h"
#include "Report.h"
#include "TypeLookup.h"

const char kBuildUsage[] =
    "usage: kelvara build PLUGIN [KEY=VALUE ...] [--class N] [--type TEXT] [--order TEXT]\n"
    "                     [--color R,G,B] [--attr KEY=VALUE ...] [--root DIR] [-o FILE] [--report]\n"
    "\n"
    "Builds one catalog component with the plug-in's entry point.\n"
    "  PLUGIN          plug-in name (e.g. ostrave) or path of its library\n"
    "  KEY=VALUE       dimensions and options, sent in the order given\n"
    "  --class N       model class number (attribute ClassType)\n"
    "  --type TEXT     series or variant text (key Type); without --class it picks\n"
    "                  the one class that knows the Type (kelvara classes PLUGIN N)\n"
    "  --order TEXT    ordered part number (key Order); names the bodies\n"
    "  --color R,G,B   body colour, 0..255 per channel\n"
    "  --attr KEY=VALUE  any further attribute (repeatable), e.g. --attr ad_plan=1\n"
    "  --root DIR      install root (default: $Corvane_Path_TRV, else the sample root)\n"
    "  -o FILE         write the model; format by extension: .step/.stp, .glb, .stl\n"
    "  --report        print one JSON object (messages, position, per body: name,\n"
    "                  colour, volume, surface area, box, valid closed solid)\n"
    "\n"
    "Prints each message of the plug-in on its own line.\n"
    "Exit codes: 0 model built, 3 no model (the messages say why), 2 usage error,\n"
    "1 plug-in not loadable or file not written.\n";

namespace {

struct BuildRequest {
    std::string plugin;
    CStringArray names, values, attrNames, attrValues;
    std::string root;
    std::string output;
    bool report = false;
    bool help = false;
};

int Usage(const std::string& why) {
    std::cerr << "kelvara build: " << why << " (see kelvara build --help)\n";
    return kExitUsage;
}

bool SplitPair(const std::string& word, std::string& key, std::string& value) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

bool IsInteger(const std::string& s) {
    size_t i = (s.size() > 1 && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return s.size() < 11;
}

bool SupportedOutput(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".step" || ext == ".stp" || ext == ".glb" || ext == ".stl";
}

// Returns an empty text on success, else the usage error.
std::string Parse(const std::vector<std::string>& args, BuildRequest& r) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], inlineValue;
        bool hasInline = false;
        if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
            inlineValue = a.substr(a.find('=') + 1);
            a = a.substr(0, a.find('='));
            hasInline = true;
        }
        auto value = [&](std::string& v) -> bool {
            if (hasInline) { v = inlineValue; return true; }
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v, key, val;
        if (a == "--help" || a == "-h") {
            r.help = true;
        } else if (a == "--report") {
            r.report = true;
        } else if (a == "--class") {
            if (!value(v)) return "--class needs a number";
            if (!IsInteger(v)) return "--class needs a whole number, not '" + v + "'";
            r.attrNames.Add(CString(L"ClassType"));
            r.attrValues.Add(CString(v.c_str()));
        } else if (a == "--type" || a == "--order") {
            if (!value(v)) return a + " needs a text";
            r.names.Add(CString(a == "--type" ? L"Type" : L"Order"));
            r.values.Add(CString(v.c_str()));
        } else if (a == "--color" || a == "--colour") {
            if (!value(v)) return "--color needs R,G,B";
            CString text(v.c_str()), piece[3], extra;
            for (int k = 0; k < 3; ++k)
                if (!AfxExtractSubString(piece[k], text, k, L',') || !IsWholeNumber(piece[k]))
                    return "--color needs three numbers R,G,B, not '" + v + "'";
            if (AfxExtractSubString(extra, text, 3, L','))
                return "--color needs three numbers R,G,B, not '" + v + "'";
            const wchar_t* keys[3] = {L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"};
            for (int k = 0; k < 3; ++k) {
                piece[k].Trim();
                r.attrNames.Add(CString(keys[k]));
                r.attrValues.Add(piece[k]);
            }
        } else if (a == "--attr") {
            if (!value(v)) return "--attr needs KEY=VALUE";
            if (!SplitPair(v, key, val)) return "--attr needs KEY=VALUE, not '" + v + "'";
            r.attrNames.Add(CString(key.c_str()));
            r.attrValues.Add(CString(val.c_str()));
        } else if (a == "--root") {
            if (!value(v) || v.empty()) return "--root needs a folder";
            r.root = v;
        } else if (a == "-o" || a == "--output") {
            if (!value(v) || v.empty()) return a + " needs a file name";
            if (!SupportedOutput(v)) return "unsupported output format '" + v + "' (use .step, .stp, .glb or .stl)";
            r.output = v;
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option '" + a + "'";
        } else if (r.plugin.empty()) {
            r.plugin = a;
        } else if (SplitPair(a, key, val)) {
            r.names.Add(CString(key.c_str()));
            r.values.Add(CString(val.c_str()));
        } else {
            return "expected KEY=VALUE, got '" + a + "'";
        }
    }
    if (!r.help && r.plugin.empty()) return "missing PLUGIN";
    return {};
}

// Warns about what the user sent in vain: keys the intake never reads and
// values that are not numbers.
void WarnAboutInput(const LoadedPlugin& p, const BuildRequest& r) {
    for (int i = 0; i < r.names.GetSize(); ++i) {
        const CString& k = r.names.GetAt(i);
        if (k == CString(L"Type") || k == CString(L"Order")) continue;
        const CString& v = r.values.GetAt(i);
        if (!IsWholeNumber(v)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g", ParseDouble(v));
            std::cerr << "kelvara: warning: value '" << v.utf8() << "' of " << k.utf8()
                      << " is not a number; the plug-in reads " << buf << "\n";
        }
    }
    if (!p.info || !p.info->unused_keys) return;
    CStringArray unused;
    if (p.info->unused_keys(&r.names, &r.values, &unused) <= 0) return;
    for (int i = 0; i < unused.GetSize(); ++i) {
        const std::string k = unused.GetAt(i).utf8();
        std::string hint = "is not used by " + p.name;
        for (int a = 0; a < p.info->alternate_count; ++a) {
            const kelvara_alternate_key& alt = p.info->alternates[a];
            if (k == alt.short_key)
                hint = std::string("is ignored because ") + alt.control + " is set; " + p.name +
                       " reads " + alt.short_key + " from '" + alt.long_key + "'";
            else if (k == alt.long_key)
                hint = std::string("is ignored because ") + alt.control + " is 0; " + p.name +
                       " reads " + alt.short_key + " from '" + alt.short_key + "'";
        }
        std::cerr << "kelvara: warning: key '" << k << "' " << hint << "\n";
    }
}

}  // namespace

int RunBuild(const std::vector<std::string>& args) {
    BuildRequest r;
    const std::string why = Parse(args, r);
    if (r.help) {
        std::cout << kBuildUsage;
        return kExitOk;
    }
    if (!why.empty()) return Usage(why);

    std::string path, err;
    if (!FindPlugin(r.plugin, path, err)) return Usage(err);
    LoadedPlugin plugin;
    if (!LoadPlugin(path, plugin, err)) {
        std::cerr << "kelvara: " << err << "\n";
        return kExitFailure;
    }

    if (!AddClassForType(plugin, r.names, r.values, r.attrNames, r.attrValues, err)) return Usage(err);

    const RootChoice root = ChooseInstallRoot(r.root);
    std::error_code ec;
    if (!std::filesystem::is_directory(root.path, ec))
        std::cerr << "kelvara: warning: install root " << root.path << " (" << root.source
                  << ") is not a folder; part-number engraving and templates are unavailable\n";
    ExportInstallRoot(root.path);

    WarnAboutInput(plugin, r);

    asm_model* model = nullptr;
    SPAposition pos;
    CStringArray messages;
    try {
        plugin.entry(r.names, r.values, model, pos, r.attrNames, r.attrValues, messages);
    } catch (const std::exception& e) {
        std::cerr << "kelvara: the plug-in refused the call: " << e.what() << "\n";
        return kExitFailure;
    }

    const std::vector<BodyReport> bodies = ReportBodies(model);
    int code = kExitOk;
    std::string written;
    if (!model) {
        code = kExitNoModel;
    } else if (bodies.empty()) {
        std::cerr << "kelvara: the plug-in returned a model without bodies; nothing written\n";
        code = kExitNoModel;
    } else if (!r.output.empty()) {
        const outcome o = api_export_file(model, r.output);
        if (!o.ok()) {
            std::cerr << "kelvara: cannot write " << r.output << ": " << o.text() << "\n";
            code = kExitFailure;
        } else {
            written = std::filesystem::absolute(r.output, ec).string();
        }
    }

    if (r.report) {
        std::cout << ReportJson(plugin.name, messages, pos, written, model != nullptr, bodies);
    } else {
        for (int i = 0; i < messages.GetSize(); ++i) std::cout << messages.GetAt(i).utf8() << "\n";
    }
    if (!written.empty())
        std::cerr << "kelvara: wrote " << written << " (" << bodies.size()
                  << (bodies.size() == 1 ? " body)\n" : " bodies)\n");
    if (model) asm_model::release(model);
    return code;
}
