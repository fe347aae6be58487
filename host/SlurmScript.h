// The job scripts of a batch spread over a Slurm cluster: an array whose
// tasks each run one shard of the rows, and a last job that merges their logs.
#pragma once

#include <string>

struct SlurmPlan {
    std::string kelvara;  // the program the tasks run, absolute
    std::string rows, library, root, outDir;  // absolute
    std::string formats;  // "step,glb"
    int tasks = 1, jobs = 1;
    long timeLimit = 300, memoryLimitMb = 4096;
    bool force = false;
};

// Text in single quotes for the shell, whatever it holds.
std::string ShellQuote(const std::string& text);

// The array job: tasks 1..N, task i running `kelvara batch ... --shard i/N`.
std::string ArrayScript(const SlurmPlan& p);

// The job run after every task ended: `kelvara batch --merge-logs --tasks N -o DIR`.
std::string MergeScript(const SlurmPlan& p);

// The script names in the output folder.
constexpr const char kArrayScriptName[] = "kelvara-batch.sbatch";
constexpr const char kMergeScriptName[] = "kelvara-merge.sbatch";

// Submits the array, then the merge job to run after it with sbatch, found
// on PATH. False with why; arrayJob and mergeJob get the job ids.
bool SubmitScripts(const std::string& outDir, std::string& arrayJob, std::string& mergeJob, std::string& why);
