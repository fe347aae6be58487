// One row of a batch built in a worker process of its own, so that a crash,
// a hang or a memory blow-up ends that part only.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "BatchRows.h"
#include "PluginLoader.h"

// How one row went.
struct RowResult {
    // "ok", "errors" (written, but the plug-in reported errors), "no-model",
    // "failed", "crashed", "timeout", "memory", "invalid" (the row cannot be
    // read), "clash" (its output name is taken) or "unchanged" (skipped).
    std::string status;
    std::vector<std::string> messages;
    int bodies = 0;
    double volume = 0;
    double seconds = 0;
    long peakMemoryKb = 0;
    std::vector<std::string> files;  // the output files, names in the output folder
};

// True when the row has its output files written.
bool Written(const RowResult& r);

struct WorkerSettings {
    const LoadedPlugin* plugin = nullptr;
    std::vector<std::string> formats;
    std::string outDir;
    double timeLimit = 300;
    long memoryLimitMb = 0;
    std::string tempTag;  // tells this run's temporary files from another's
};

// The row's output file of a format: "<name>.<format>" in the output folder.
std::string OutputPath(const WorkerSettings& s, const BatchRow& row, const std::string& format);

// Where the worker writes it first; a hidden name, so that no reader takes
// a half-written file for a part.
std::string TempPath(const WorkerSettings& s, const BatchRow& row, const std::string& format);

// Starts a worker for the row: builds it and writes its files under their
// temporary names, then tells the result on the pipe it returns in fd.
// Returns the worker's process id, or -1 with why.
pid_t StartWorker(const WorkerSettings& s, const BatchRow& row, int& fd, std::string& why);

// Reads what a worker told, with how it ended (the status of waitpid), into
// a result. timedOut: the worker was stopped at the time limit.
RowResult WorkerResult(const WorkerSettings& s, const std::string& told, int waitStatus,
                       bool timedOut);
