// What `kelvara batch` was asked to do, read from its command line.
#pragma once

#include <string>
#include <vector>

struct BatchRequest {
    std::string rows;    // the catalog file, or "-" for standard input
    std::string plugin;  // --plugin, else the name of the rows file ("brondel.tsv": brondel)
    std::string outDir = ".";
    std::string root;
    std::string log;                       // --log, else the batch log in the output folder
    std::vector<std::string> formats{"step"};  // "step", "glb", "stl"; each row gets one file of each
    int jobs = 1;
    int shard = 1, shards = 1;  // --shard I/N: the rows whose number in the file, from 0, is I-1 modulo N
    double timeLimit = 300;     // seconds one part may take
    long memoryLimitMb = 4096;  // address space one part may take, 0 for no limit
    bool force = false;         // rebuild rows whose outputs are up to date
    bool slurm = false, submit = false, mergeLogs = false;
    int tasks = 0;
    bool help = false;
};

// Reads the arguments after "batch". Empty on success, else the usage error
// in one line.
std::string ParseBatchArgs(const std::vector<std::string>& args, BatchRequest& r);

// The rows file's name without folder and extension; empty for standard input.
std::string PluginOfRowsFile(const std::string& rows);
