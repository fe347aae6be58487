// Parsed templates, kept by path, size and modification time. A host builds
// many parts from the same few files; parsing STEP is a hundred times slower
// than copying the shapes it gave.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <list>

#include "interop_impl.hxx"
#include "kernel/interop.hxx"

namespace {

struct cache_entry {
    std::string path;  // canonical
    long long size = 0;
    long long mtime_sec = 0;
    long long mtime_nsec = 0;
    std::shared_ptr<const template_data> data;
};

// Most recently used first; bounded so that a host walking through a large
// catalogue keeps only the templates it is using.
constexpr size_t kMaxCachedTemplates = 32;

std::list<cache_entry>& cache() {
    static std::list<cache_entry> entries;
    return entries;
}

bool canonical_path(const std::string& path, std::string& out) {
    char buf[PATH_MAX];
    if (!realpath(path.c_str(), buf)) return false;
    out = buf;
    return true;
}

}  // namespace

int cached_step_template(const std::string& path, const std::string& log_path,
                         std::shared_ptr<const template_data>& out, bool& from_cache) {
    out.reset();
    from_cache = false;
    try {
        std::string key;
        struct stat st {};
        if (path.empty() || !canonical_path(path, key) || stat(key.c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            return IMPORT_FILE_MISSING;

        auto& entries = cache();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->path != key) continue;
            if (it->size == st.st_size && it->mtime_sec == st.st_mtim.tv_sec &&
                it->mtime_nsec == st.st_mtim.tv_nsec) {
                entries.splice(entries.begin(), entries, it);
                out = entries.front().data;
                from_cache = true;
                return IMPORT_OK;
            }
            entries.erase(it);  // the file changed since
            break;
        }

        auto data = std::make_shared<template_data>();
        int code;
        {
            message_log_scope log(log_path);
            code = read_step_template(key, *data);
        }
        if (code != IMPORT_OK) return code;
        entries.push_front({key, static_cast<long long>(st.st_size),
                            static_cast<long long>(st.st_mtim.tv_sec),
                            static_cast<long long>(st.st_mtim.tv_nsec), data});
        while (entries.size() > kMaxCachedTemplates) entries.pop_back();
        out = std::move(data);
        return IMPORT_OK;
    } catch (...) {
        return IMPORT_INTERNAL;
    }
}

void api_clear_import_cache() { cache().clear(); }
