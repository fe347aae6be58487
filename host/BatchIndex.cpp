// The incremental index of a batch.
#include "BatchIndex.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PartNumberSwitch.h"
#include "kernel/kernel.hxx"

#ifndef KELVARA_VERSION
#define KELVARA_VERSION "0"
#endif

namespace {

// 64-bit FNV-1a, enough to tell changed inputs from unchanged ones.
struct Hash {
    std::uint64_t h = 1469598103934665603ULL;
    void Add(const char* p, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            h ^= static_cast<unsigned char>(p[k]);
            h *= 1099511628211ULL;
        }
    }
    // The zero byte after each string keeps "ab","c" hashing apart from "a","bc".
    void Add(const std::string& s) {
        Add(s.data(), s.size());
        Add("\0", 1);
    }
    // Always 16 lower-case hex digits, zero-padded.
    std::string Hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// Hashes the path, then the bytes in 64 KiB blocks, including the short last block through gcount;
// a missing or unreadable file adds only its path.
void AddFile(Hash& h, const std::string& path) {
    h.Add(path);
    std::ifstream in(path, std::ios::binary);
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) h.Add(buf, static_cast<size_t>(in.gcount()));
}

// The file holding the modelling layer: its library, or this program when
// it is linked in.
std::string KernelLibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&api_export_file), &info) && info.dli_fname) return info.dli_fname;
    return {};
}

}  // namespace

// Root files enter the key by path, size and nanosecond change time, not by content. They are
// sorted first so the directory walk order cannot change the key. Non-regular files and entries
// that fail stat are skipped, and a walk error ends the listing early.
std::string RunInputsKey(const std::string& libraryPath, const std::string& rootPath) {
    Hash h;
    h.Add(KELVARA_VERSION);
    h.Add(std::to_string(PartNumberOverride()));
    AddFile(h, libraryPath);
    AddFile(h, KernelLibraryPath());
    AddFile(h, "/proc/self/exe");
    h.Add(rootPath);
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(rootPath, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        struct stat st;
        if (stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        files.push_back(it->path().string() + "\t" + std::to_string(st.st_size) + "\t" +
                        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) h.Add(f);
    return h.Hex();
}

std::string RowInputsKey(const std::string& runKey, const std::string& rowText) {
    Hash h;
    h.Add(runKey);
    h.Add(rowText);
    return h.Hex();
}

std::string IndexName(int shard, int shards) {
    if (shards <= 1) return ".kelvara-index";
    return ".kelvara-index.shard-" + std::to_string(shard) + "-of-" + std::to_string(shards);
}

BatchIndex::~BatchIndex() {
    if (file_) std::fclose(file_);
}

// Change time is in nanoseconds since the epoch, e.g. 12 s and 5 ns give 12000000005. Only regular
// files pass.
bool BatchIndex::Stat(const std::string& path, long long& size, long long& changed) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = st.st_size;
    changed = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

// Reads every index file, sorted by name. Each line holds name, key, size and change time,
// separated by tabs. A name seen more than once keeps the entry with the latest change time; on a
// tie the later line wins.
void BatchIndex::Load(const std::string& dir) {
    dir_ = dir;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> indexes;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(".kelvara-index", 0) == 0) indexes.push_back(e.path());
    std::sort(indexes.begin(), indexes.end());
    for (const auto& p : indexes) {
        std::ifstream in(p);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string name, key, size, changed;
            // A line cut off by a stopped run has fewer fields and is left out.
            if (!std::getline(fields, name, '\t') || !std::getline(fields, key, '\t') ||
                !std::getline(fields, size, '\t') || !std::getline(fields, changed) || changed.empty())
                continue;
            Entry e;
            e.key = key;
            e.size = std::atoll(size.c_str());
            e.changed = std::atoll(changed.c_str());
            // Of two shards' notes on one file the later one counts.
            const auto it = entries_.find(name);
            if (it == entries_.end() || it->second.changed <= e.changed) entries_[name] = e;
        }
    }
}

// Append mode keeps the lines of earlier runs for the next Load.
bool BatchIndex::Open(const std::string& path, std::string& why) {
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) why = "cannot write " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

// Any file missing from the index, keyed differently, gone or changed in size or time makes the
// answer false; an empty list gives true.
bool BatchIndex::UpToDate(const std::vector<std::string>& files, const std::string& key) const {
    for (const auto& f : files) {
        const auto it = entries_.find(f);
        long long size = 0, changed = 0;
        if (it == entries_.end() || it->second.key != key || !Stat(dir_ + "/" + f, size, changed) ||
            size != it->second.size || changed != it->second.changed)
            return false;
    }
    return true;
}

// Files that are not there are skipped. The lines are written and flushed at once, so a stopped
// run keeps every record it made.
void BatchIndex::Record(const std::vector<std::string>& files, const std::string& key) {
    std::string text;
    for (const auto& f : files) {
        Entry e;
        e.key = key;
        if (!Stat(dir_ + "/" + f, e.size, e.changed)) continue;
        entries_[f] = e;
        text += f + "\t" + key + "\t" + std::to_string(e.size) + "\t" + std::to_string(e.changed) + "\n";
    }
    if (file_ && !text.empty()) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
    }
}
