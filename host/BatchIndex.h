// What each output file of a batch was made from, so that a re-run skips
// the rows whose inputs have not changed since their files were written.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The inputs every row of a run shares, as one key: the bytes of the
// plug-in library, of the modelling layer's library and of this program,
// the engraving switch of the environment and every file of the install
// root (path, size, time of change), as the files a build reads lie there.
std::string RunInputsKey(const std::string& libraryPath, const std::string& rootPath);

// The key of one row: the run's key and the row's text.
std::string RowInputsKey(const std::string& runKey, const std::string& rowText);

// The name of the index file a run writes in the output folder:
// ".kelvara-index", or ".kelvara-index.shard-<i>-of-<n>" for a shard, so
// array tasks never write the same file.
std::string IndexName(int shard, int shards);

class BatchIndex {
public:
    ~BatchIndex();
    // Reads every index file of the output folder (all shards').
    void Load(const std::string& dir);
    // Opens this run's index file for adding. False with why.
    bool Open(const std::string& path, std::string& why);
    // True when each of the files (names in the folder) is there as it was
    // written from inputs with this key.
    bool UpToDate(const std::vector<std::string>& files, const std::string& key) const;
    // Notes the files, just written from inputs with this key.
    void Record(const std::vector<std::string>& files, const std::string& key);

private:
    struct Entry {
        std::string key;
        long long size = -1, changed = -1;
    };
    static bool Stat(const std::string& path, long long& size, long long& changed);
    std::string dir_;
    std::map<std::string, Entry> entries_;
    std::FILE* file_ = nullptr;
};
