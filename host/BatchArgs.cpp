// The command line of `kelvara batch`.
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "BatchRequest.h"

namespace {

// Accepts only 1 to 9 decimal digits with no sign or spaces, so strtol cannot overflow a long; the
// value must then lie in [low, high]. For example, "0" with low 1 fails, and "+5" fails on its
// sign.
bool WholeNumber(const std::string& s, long low, long high, long& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return out >= low && out <= high;
}

// Splits v at commas into lower-cased names, turns "stp" into "step" and drops repeats, so
// "STL,stp,step" gives {stl, step}. An empty item, such as one from a trailing comma, is refused.
// formats is cleared first, so only the last --format counts.
std::string ReadFormats(const std::string& v, std::vector<std::string>& formats) {
    formats.clear();
    size_t at = 0;
    for (;;) {
        const size_t comma = v.find(',', at);
        std::string f = v.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        for (auto& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (f == "stp") f = "step";
        if (f != "step" && f != "glb" && f != "stl")
            return "--format takes step, glb and stl separated by commas, not '" + v + "'";
        bool seen = false;
        for (const auto& g : formats) seen = seen || g == f;
        if (!seen) formats.push_back(f);
        if (comma == std::string::npos) return {};
        at = comma + 1;
    }
}

// "3/8" gives shard 3 of 8; "0/8", "9/8", "3" and "3/" all get the same message.
std::string ReadShard(const std::string& v, BatchRequest& r) {
    const std::string bad = "--shard needs I/N with 1 <= I <= N, not '" + v + "'";
    const size_t slash = v.find('/');
    long i = 0, n = 0;
    if (slash == std::string::npos || !WholeNumber(v.substr(0, slash), 1, 1000000, i) ||
        !WholeNumber(v.substr(slash + 1), 1, 1000000, n) || i > n)
        return bad;
    r.shard = static_cast<int>(i);
    r.shards = static_cast<int>(n);
    return {};
}

}  // namespace

// The plug-in is named by the file name without its folder or last extension, so "parts/gear.csv"
// gives "gear"; standard input gives none.
std::string PluginOfRowsFile(const std::string& rows) {
    if (rows == "-") return {};
    return std::filesystem::path(rows).stem().string();
}

// Reads the options in any order, as "--opt value" or "--opt=value", then checks how they combine.
// Returns an empty string when all is well, or the message for the user. A repeated option
// overwrites the earlier one.
std::string ParseBatchArgs(const std::vector<std::string>& args, BatchRequest& r) {
    bool sawShard = false, sawOutput = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], inlineValue;
        bool hasInline = false;
        // Only words starting with "--" are split at '='; "-o=x" stays whole and is refused as an
        // unknown option.
        if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
            inlineValue = a.substr(a.find('=') + 1);
            a = a.substr(0, a.find('='));
            hasInline = true;
        }
        // Uses the inline part when there is one, otherwise consumes the next argument, even one
        // starting with '-'.
        auto value = [&](std::string& v) -> bool {
            if (hasInline) { v = inlineValue; return true; }
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v, why;
        long n = 0;
        if (a == "--help" || a == "-h") {
            r.help = true;
        } else if (a == "-o" || a == "--output") {
            if (!value(v) || v.empty()) return a + " needs a folder";
            r.outDir = v;
            sawOutput = true;
        } else if (a == "--plugin") {
            if (!value(v) || v.empty()) return "--plugin needs a plug-in name or library";
            r.plugin = v;
        } else if (a == "--root") {
            if (!value(v) || v.empty()) return "--root needs a folder";
            r.root = v;
        } else if (a == "--log") {
            if (!value(v) || v.empty()) return "--log needs a file name";
            r.log = v;
        } else if (a == "--format") {
            if (!value(v)) return "--format needs step, glb or stl";
            // The messages from ReadFormats and ReadShard go into why and are returned after the
            // branch chain.
            why = ReadFormats(v, r.formats);
        } else if (a == "--jobs" || a == "-j") {
            if (!value(v) || !WholeNumber(v, 1, 1024, n)) return a + " needs a number of workers from 1 to 1024";
            r.jobs = static_cast<int>(n);
        } else if (a == "--shard") {
            if (!value(v)) return "--shard needs I/N";
            why = ReadShard(v, r);
            sawShard = true;
        } else if (a == "--time-limit") {
            if (!value(v) || !WholeNumber(v, 1, 86400, n)) return "--time-limit needs whole seconds from 1 to 86400";
            r.timeLimit = static_cast<double>(n);
        } else if (a == "--max-memory") {
            if (!value(v) || !WholeNumber(v, 0, 1L << 24, n)) return "--max-memory needs megabytes (0 for no limit)";
            r.memoryLimitMb = n;
        } else if (a == "--force") {
            r.force = true;
        } else if (a == "--slurm") {
            r.slurm = true;
        } else if (a == "--submit") {
            r.submit = true;
        } else if (a == "--tasks") {
            if (!value(v) || !WholeNumber(v, 1, 100000, n)) return "--tasks needs a number of array tasks from 1 to 100000";
            r.tasks = static_cast<int>(n);
        } else if (a == "--merge-logs") {
            r.mergeLogs = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return "unknown option '" + a + "'";
        } else if (r.rows.empty()) {
            r.rows = a;
        } else {
            return "one ROWS file only (got '" + r.rows + "' and '" + a + "')";
        }
        if (!why.empty()) return why;
    }
    // Once --help is seen without an earlier error, no combination check runs.
    if (r.help) return {};
    // Merge mode reads only the output folder and the task count, so a rows file, --slurm or
    // --shard is refused.
    if (r.mergeLogs) {
        if (!r.rows.empty() || r.slurm || sawShard) return "--merge-logs takes only -o DIR and --tasks N";
        if (!sawOutput) return "--merge-logs needs -o DIR";
        return {};
    }
    if (r.rows.empty()) return "missing ROWS (a catalog file, or - for standard input)";
    // An explicit --plugin takes precedence over the name taken from the rows file.
    if (r.plugin.empty()) r.plugin = PluginOfRowsFile(r.rows);
    if (r.plugin.empty()) return "rows from standard input need --plugin";
    // Slurm array tasks read the rows file themselves and write into one shared folder, so stdin
    // rows, a missing -o, a manual shard and a single --log are refused.
    if (r.slurm) {
        if (r.rows == "-") return "--slurm needs a ROWS file the array tasks can read";
        if (!sawOutput) return "--slurm needs -o DIR on storage the array tasks share";
        if (r.tasks == 0) return "--slurm needs --tasks N";
        if (sawShard) return "--slurm gives each array task its own --shard";
        if (!r.log.empty()) return "--slurm writes one log per task in the output folder; drop --log";
    } else if (r.tasks || r.submit) {
        return "--tasks and --submit go with --slurm";
    }
    return {};
}
