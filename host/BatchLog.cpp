// Writing and merging batch logs.
#include "BatchLog.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AtomicFile.h"
#include "Report.h"

namespace {

// Non-finite numbers become JSON null; others get up to 10 significant digits, e.g. 1.5 gives
// "1.5" and 1e20 gives "1e+20".
std::string Number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Each item goes through JsonString, joined by ", " inside brackets.
std::string Texts(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t k = 0; k < texts.size(); ++k) out += (k ? ", " : "") + JsonString(texts[k]);
    return out + "]";
}

}  // namespace

// Every line begins with {"row": and the row's line number; MergeLogs relies on this to find and
// order the lines.
std::string LogLine(const BatchRow& row, const RowResult& r) {
    return "{\"row\": " + std::to_string(row.line) + ", \"order\": " + JsonString(row.order) +
           ", \"status\": " + JsonString(r.status) + ", \"files\": " + Texts(r.files) +
           ", \"messages\": " + Texts(r.messages) + ", \"bodies\": " + std::to_string(r.bodies) +
           ", \"volume\": " + Number(r.volume) + ", \"seconds\": " + Number(r.seconds) +
           ", \"peak_memory_kb\": " + std::to_string(r.peakMemoryKb) + "}\n";
}

BatchLog::~BatchLog() {
    if (file_) std::fclose(file_);
}

bool BatchLog::Open(const std::string& path, std::string& why) {
    // "w" truncates, so a re-run's log lists only that run's rows.
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) why = "cannot write " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

bool BatchLog::Add(const BatchRow& row, const RowResult& r) {
    const std::string line = LogLine(row, r);
    // The line counts as added only when it is fully written and flushed.
    return std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
}

std::string LogName(int shard, int shards) {
    if (shards <= 1) return "kelvara-batch.jsonl";
    return "kelvara-batch.shard-" + std::to_string(shard) + "-of-" + std::to_string(shards) + ".jsonl";
}

// Collects the shard logs that match and keeps their whole lines. It sorts them stably by row
// number, so equal numbers keep their reading order. It counts rows whose status is not ok, errors
// or unchanged, then replaces the merged log atomically.
bool MergeLogs(const std::string& dir, int shards, int& rows, int& notWritten, std::string& why) {
    namespace fs = std::filesystem;
    std::vector<std::pair<long, std::string>> lines;
    std::error_code ec;
    int logs = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("kelvara-batch.shard-", 0) != 0 || e.path().extension() != ".jsonl") continue;
        // Logs of an earlier run cut into another number of shards stay out.
        if (shards > 0 && n.find("-of-" + std::to_string(shards) + ".jsonl") == std::string::npos) continue;
        ++logs;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            // A line cut off by a stopped task is left out.
            if (line.rfind("{\"row\": ", 0) != 0 || line.back() != '}') continue;
            // The row number is parsed right after the 8-character prefix {"row": .
            lines.emplace_back(std::strtol(line.c_str() + 8, nullptr, 10), line);
        }
    }
    if (ec) {
        why = "cannot read " + dir + ": " + ec.message();
        return false;
    }
    if (!logs) {
        why = "no shard logs (kelvara-batch.shard-I-of-N.jsonl) in " + dir;
        return false;
    }
    // Missing shards are found by file name and reported in why while the merge goes on; with 4
    // shards and logs 1, 2 and 4, why names shard 3.
    if (shards > 0 && logs < shards) {
        std::string missing;
        for (int i = 1; i <= shards; ++i)
            if (!fs::exists(fs::path(dir) / LogName(i, shards))) missing += (missing.empty() ? "" : ", ") + std::to_string(i);
        why = "no log of shard " + missing + " of " + std::to_string(shards) + "; its rows are not in the merged log";
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    rows = static_cast<int>(lines.size());
    notWritten = 0;
    for (const auto& l : lines) {
        text += l.second + "\n";
        const bool written = l.second.find("\"status\": \"ok\"") != std::string::npos ||
                             l.second.find("\"status\": \"errors\"") != std::string::npos ||
                             l.second.find("\"status\": \"unchanged\"") != std::string::npos;
        notWritten += !written;
    }
    return WriteFileAtomically(dir + "/kelvara-batch.jsonl", text, why);
}
