// The command line of `kelvara build`.
#include <cctype>
#include <cmath>
#include <filesystem>

#include "BuildRequest.h"
#include "InputSources.h"
#include "ParamMap.h"

namespace {

// The cast to unsigned char keeps tolower defined for bytes above 127.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}


// R,G,B in 0..255 into the colour attributes.
std::string ReadColour(const std::string& v, BuildRequest& r) {
    const std::string bad = "--color needs three numbers R,G,B from 0 to 255, not '" + v + "'";
    std::vector<std::string> parts;
    size_t at = 0;
    // Splits at every comma and keeps empty pieces: "1,2," gives three parts, the last one empty.
    for (;;) {
        const size_t comma = v.find(',', at);
        parts.push_back(v.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // Exactly three parts; "1,2" and "1,2,3,4" both fail here.
    if (parts.size() != 3) return bad;
    double value[3];
    bool fraction = false, allUpToOne = true;
    for (int k = 0; k < 3; ++k) {
        CString text(parts[k].c_str());
        if (!IsWholeNumber(text)) return bad;
        value[k] = ParseDouble(text);
        // Written as a negation so that a NaN value also fails the range test.
        if (!(value[k] >= 0 && value[k] <= 255)) return bad;
        fraction = fraction || value[k] != std::floor(value[k]);
        allUpToOne = allUpToOne && value[k] <= 1;
    }
    // Fractions that are all at most 1 get a hint instead of being read as near-black. For
    // example, "0.5,0.2,1" suggests "128,51,255" (127.5 rounds to 128).
    if (fraction && allUpToOne) {
        // Read as 0..255 this would be near black: most likely fractions of 1.
        std::string scaled;
        for (int k = 0; k < 3; ++k)
            scaled += (k ? "," : "") + std::to_string(static_cast<int>(std::lround(value[k] * 255)));
        return "--color takes 0..255 per channel; for the fractions '" + v + "' give " + scaled;
    }
    const char* keys[3] = {"ad_ColorR", "ad_ColorG", "ad_ColorB"};
    for (int k = 0; k < 3; ++k) {
        CString text(parts[k].c_str());
        // The attribute keeps the trimmed text as given, not the parsed number.
        text.Trim();
        r.attributes.push_back({keys[k], text.utf8()});
    }
    return {};
}

}  // namespace

// The extension is compared in lower case, so "Part.STP" gives "step". A file with no extension,
// or an unknown one, gives empty.
std::string FormatOfFile(const std::string& file) {
    const std::string ext = Lower(std::filesystem::path(file).extension().string());
    if (ext == ".step" || ext == ".stp") return "step";
    if (ext == ".glb" || ext == ".stl") return ext.substr(1);
    if (ext == ".html" || ext == ".htm") return "html";
    return {};
}

// Returns the last match, so a later pair overrides an earlier one. The pointer points into pairs
// and is invalid once that vector grows.
const std::string* LastValue(const std::vector<KeyValue>& pairs, const std::string& key) {
    const std::string* found = nullptr;
    for (const auto& p : pairs)
        if (p.key == key) found = &p.value;
    return found;
}

std::string ParseBuildArgs(const std::vector<std::string>& args, BuildRequest& r) {
    std::string formatOption;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], inlineValue;
        bool hasInline = false;
        // Only "--name=value" is split, at its first '='. Short options and plain words are never
        // split.
        if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
            inlineValue = a.substr(a.find('=') + 1);
            a = a.substr(0, a.find('='));
            hasInline = true;
        }
        // Without an inline value this takes the next argument and advances i past it, so that
        // argument is not read again as an option.
        auto value = [&](std::string& v) -> bool {
            if (hasInline) { v = inlineValue; return true; }
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v, why;
        if (a == "--help" || a == "-h") {
            r.help = true;
        } else if (a == "--report") {
            r.report = true;
        } else if (a == "-q" || a == "--quiet") {
            r.quiet = true;
        } else if (a == "-v" || a == "--verbose") {
            r.verbose = true;
        } else if (a == "--engrave" || a == "--no-engrave") {
            const int on = a == "--engrave" ? 1 : 0;
            // engrave is -1 until set. Repeating the same option is accepted; giving both is an
            // error.
            if (r.engrave >= 0 && r.engrave != on) return "give either --engrave or --no-engrave";
            r.engrave = on;
        } else if (a == "--class") {
            if (!value(v)) return "--class needs a number";
            if (!IsClassNumber(v)) return "--class needs a whole number, not '" + v + "'";
            r.attributes.push_back({"ClassType", v});
        } else if (a == "--type" || a == "--order") {
            if (!value(v)) return a + " needs a text";
            r.dimensions.push_back({a == "--type" ? "Type" : "Order", v});
        } else if (a == "--color" || a == "--colour") {
            if (!value(v)) return "--color needs R,G,B";
            why = ReadColour(v, r);
        } else if (a == "--attr") {
            if (!value(v)) return "--attr needs KEY=VALUE";
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return "--attr needs KEY=VALUE, not '" + v + "'";
            r.attributes.push_back({v.substr(0, eq), v.substr(eq + 1)});
        } else if (a == "--row") {
            if (!value(v)) return "--row needs a catalog row";
            why = AddCatalogRow(v, r);
        } else if (a == "--params") {
            if (!value(v) || v.empty()) return "--params needs a file name";
            why = AddParamsFile(v, r);
        } else if (a == "--root") {
            if (!value(v) || v.empty()) return "--root needs a folder";
            r.root = v;
        } else if (a == "-o" || a == "--output") {
            if (!value(v) || v.empty()) return a + " needs a file name";
            if (!r.output.empty()) return "one -o only (got '" + r.output + "' and '" + v + "')";
            if (v != "-" && FormatOfFile(v).empty())
                return "unsupported output format '" + v + "' (use .step, .stp, .glb, .stl or .html)";
            r.output = v;
        } else if (a == "--format") {
            if (!value(v)) return "--format needs step, stl or glb";
            formatOption = Lower(v);
            if (formatOption == "stp") formatOption = "step";
            if (formatOption != "step" && formatOption != "stl" && formatOption != "glb")
                return "--format needs step, stl or glb, not '" + v + "'";
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return "unknown option '" + a + "'";
        } else if (r.plugin.empty()) {
            r.plugin = a;
        } else {
            why = AddWord(a, r);
        }
        if (!why.empty()) return why;
    }
    // --help skips every later check, so "--help" alone is accepted without a plug-in.
    if (r.help) return {};
    if (r.plugin.empty()) return "missing PLUGIN";
    // Standard output takes --format, defaulting to step. A named file takes its format from its
    // extension, and --format beside it is an error.
    if (r.output == "-") {
        if (r.report) return "--report and -o - both write to standard output";
        r.format = formatOption.empty() ? "step" : formatOption;
    } else if (!formatOption.empty()) {
        return "--format is for -o -; a file's format follows its extension";
    } else if (!r.output.empty()) {
        r.format = FormatOfFile(r.output);
    }
    // Checked after the loop, so the order of -q and -v does not matter.
    if (r.quiet && r.verbose) return "give either -q or -v";
    return {};
}
