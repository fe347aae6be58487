// The batch log: one JSON object a line for every row of the run.
#pragma once

#include <cstdio>
#include <string>

#include "BatchRows.h"
#include "BatchWorker.h"

// The log line of a row: row (its line in the file), order, status, files,
// messages, bodies, volume, seconds, peak_memory_kb.
std::string LogLine(const BatchRow& row, const RowResult& r);

class BatchLog {
public:
    ~BatchLog();
    // Starts the log file afresh. False with why.
    bool Open(const std::string& path, std::string& why);
    // Adds the row's line, at once on disk, so a stopped run's log holds
    // every row it finished.
    bool Add(const BatchRow& row, const RowResult& r);

private:
    std::FILE* file_ = nullptr;
};

// The name of a log in the output folder: "kelvara-batch.jsonl", or for
// shard i of n "kelvara-batch.shard-<i>-of-<n>.jsonl".
std::string LogName(int shard, int shards);

// Joins the shard logs of folder dir into "kelvara-batch.jsonl" there, the
// rows in the order of the rows file: those of `shards` shards, or with 0
// every shard log there. Counts the rows and those not written. False with
// why; true with why set when shard logs are missing.
bool MergeLogs(const std::string& dir, int shards, int& rows, int& notWritten, std::string& why);
