// kelvara batch: every row of a catalog file to files, in worker processes.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AtomicFile.h"
#include "BatchIndex.h"
#include "BatchLog.h"
#include "BatchOutputNames.h"
#include "BatchPool.h"
#include "BatchProgress.h"
#include "BatchRequest.h"
#include "BatchRows.h"
#include "Commands.h"
#include "PluginLoader.h"
#include "RootChoice.h"
#include "SlurmScript.h"

namespace {

// Set by OnStop; the main loop tests it between rounds, so a signal ends the run after the current
// poll.
volatile std::sig_atomic_t gStop = 0;

void OnStop(int) { gStop = 1; }

int Usage(const std::string& why) {
    std::cerr << "kelvara batch: " << why << " (see kelvara batch --help)\n";
    return kExitUsage;
}

int Fail(const std::string& why) {
    std::cerr << "kelvara: " << why << "\n";
    return kExitFailure;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    return std::filesystem::absolute(path, ec).lexically_normal().string();
}

// The running program's own file, read through /proc; empty when the link cannot be read.
std::string ProgramPath() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

// Creates dir along with any missing parents. The folder must then exist and be writable and
// enterable. An already existing folder passes, and a creation error is reported only when no
// folder results.
bool MakeOutputFolder(const std::string& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        why = "cannot make the output folder " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        why = "cannot write in " + dir;
        return false;
    }
    return true;
}

// A missing shard produces only a warning; any row not written makes the exit code
// kExitBuildErrors.
int RunMerge(const BatchRequest& r) {
    int rows = 0, notWritten = 0;
    std::string why;
    if (!MergeLogs(r.outDir, r.tasks, rows, notWritten, why)) return Fail(why);
    if (!why.empty()) std::cerr << "kelvara: warning: " << why << "\n";
    std::cerr << "kelvara: merged the logs of " << rows << " rows into " << r.outDir
              << "/kelvara-batch.jsonl; " << notWritten << " not written\n";
    return notWritten ? kExitBuildErrors : kExitOk;
}

// Writes the array-job and merge-job scripts into the output folder using absolute paths, so they
// do not depend on this working directory. It then either prints the sbatch commands or submits
// both jobs, printing the two job ids on standard output.
int RunSlurm(const BatchRequest& r, const std::string& library) {
    std::string why;
    if (!MakeOutputFolder(r.outDir, why)) return Fail(why);
    SlurmPlan p;
    p.kelvara = ProgramPath();
    p.rows = Absolute(r.rows);
    p.library = library;
    p.root = ChooseInstallRoot(r.root).path;
    p.outDir = Absolute(r.outDir);
    // Formats are joined back with commas, e.g. {step, stl} gives "step,stl", the form --format
    // reads.
    for (const auto& f : r.formats) p.formats += (p.formats.empty() ? "" : ",") + f;
    p.tasks = r.tasks;
    p.jobs = r.jobs;
    p.timeLimit = static_cast<long>(r.timeLimit);
    p.memoryLimitMb = r.memoryLimitMb;
    p.force = r.force;
    // The merge script is written only after the array script succeeds; the first failure's why is
    // reported.
    if (!WriteFileAtomically(p.outDir + "/" + kArrayScriptName, ArrayScript(p), why) ||
        !WriteFileAtomically(p.outDir + "/" + kMergeScriptName, MergeScript(p), why))
        return Fail(why);
    std::cerr << "kelvara: wrote " << p.outDir << "/" << kArrayScriptName << " (" << r.tasks << " array tasks) and "
              << p.outDir << "/" << kMergeScriptName << "\n";
    if (!r.submit) {
        std::cerr << "kelvara: submit with: jid=$(sbatch --parsable " << ShellQuote(p.outDir + "/" + kArrayScriptName)
                  << ") && sbatch --dependency=afterany:$jid " << ShellQuote(p.outDir + "/" + kMergeScriptName)
                  << "\n";
        return kExitOk;
    }
    std::string arrayJob, mergeJob;
    if (!SubmitScripts(p.outDir, arrayJob, mergeJob, why)) return Fail(why);
    std::cout << arrayJob << "\n" << mergeJob << "\n";
    std::cerr << "kelvara: submitted array job " << arrayJob << "; its logs are merged by job " << mergeJob << "\n";
    return kExitOk;
}

// The result of a row that needs no worker: unreadable, clashing or up to date.
bool Settled(const BatchRow& row, const BatchIndex& index, const std::vector<std::string>& formats,
             const std::string& key, bool force, RowResult& out) {
    // A row that could not be read is settled before its name is looked at.
    if (!row.error.empty()) {
        out.status = "invalid";
        out.messages.push_back(row.error);
        return true;
    }
    if (row.clashWith) {
        out.status = "clash";
        out.messages.push_back("its output name '" + row.name + "' is that of row " + std::to_string(row.clashWith));
        return true;
    }
    std::vector<std::string> files;
    for (const auto& f : formats) files.push_back(row.name + "." + f);
    // A row is unchanged only when each format's file is in the index under this row key, with the
    // same size and change time; --force always sends it to a worker.
    if (force || !index.UpToDate(files, key)) return false;
    out.status = "unchanged";
    out.files = files;
    return true;
}

}  // namespace

// Parses the arguments, reads every row and loads the plug-in. It then either hands off to Slurm,
// or runs this shard's rows through a worker pool, logging each result and recording written files
// in the index.
int RunBatch(const std::vector<std::string>& args) {
    BatchRequest r;
    const std::string usage = ParseBatchArgs(args, r);
    if (r.help) {
        std::cout << kBatchUsage;
        return kExitOk;
    }
    if (!usage.empty()) return Usage(usage);
    if (r.mergeLogs) return RunMerge(r);

    std::vector<BatchRow> rows;
    if (r.rows == "-") {
        rows = ReadBatchRows(std::cin);
    } else {
        std::ifstream in(r.rows);
        if (!in) return Fail("cannot read " + r.rows);
        rows = ReadBatchRows(in);
    }
    std::string path, why;
    if (!FindPlugin(r.plugin, path, why)) return IsPluginWord(r.plugin) ? Fail(why) : Usage(why);
    LoadedPlugin plugin;
    if (!LoadPlugin(path, plugin, why)) return Fail(why);
    // In Slurm mode the plug-in is loaded only here; the scripts get its library's absolute path.
    if (r.slurm) return RunSlurm(r, Absolute(path));

    if (!MakeOutputFolder(r.outDir, why)) return Fail(why);
    const RootChoice root = ChooseInstallRoot(r.root);
    std::error_code ec;
    if (!std::filesystem::is_directory(root.path, ec))
        std::cerr << "kelvara: warning: install root " << root.path << " (" << root.source
                  << ") is not a folder; part-number engraving and templates are unavailable\n";
    ExportInstallRoot(root.path);
    rows = ShardRows(rows, r.shard, r.shards);

    BatchIndex index;
    // Load reads every shard's index before Open appends to this run's own file, so files written
    // by other shards or earlier runs also count as up to date.
    index.Load(r.outDir);
    if (!index.Open(r.outDir + "/" + IndexName(r.shard, r.shards), why)) return Fail(why);
    BatchLog log;
    // The log starts afresh each run; rows found up to date are still logged, as "unchanged".
    if (!log.Open(r.log.empty() ? r.outDir + "/" + LogName(r.shard, r.shards) : r.log, why)) return Fail(why);
    const std::string runKey = RunInputsKey(plugin.path, root.path);

    WorkerSettings s;
    s.plugin = &plugin;
    s.formats = r.formats;
    s.outDir = r.outDir;
    s.timeLimit = r.timeLimit;
    s.memoryLimitMb = r.memoryLimitMb;
    // The tasks of an array may share the folder from several machines.
    char host[256] = "";
    // One byte is held back so the name stays terminated even if gethostname truncates it.
    gethostname(host, sizeof host - 1);
    s.tempTag = SafeFileName(host) + "-" + std::to_string(getpid());

    // Handlers are installed only now, so a signal during loading ends the process in the default
    // way.
    struct sigaction stop {};
    stop.sa_handler = OnStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGHUP, &stop, nullptr);

    BatchProgress progress(static_cast<int>(rows.size()), isatty(2));
    WorkerPool pool(s, r.jobs);
    std::vector<std::string> keys(rows.size());
    bool logFailed = false;
    // Only rows a worker wrote ("ok" or "errors") enter the index. A failed log write is
    // remembered and fails the run at the end without stopping it.
    auto finished = [&](size_t k, const RowResult& result) {
        if (result.status == "ok" || result.status == "errors") index.Record(result.files, keys[k]);
        logFailed = !log.Add(rows[k], result) || logFailed;
        progress.Row(rows[k], result);
    };
    size_t next = 0;
    // Each round fills the free worker slots, then waits up to 0.2 s for output; it ends when
    // every row is started and the pool is idle.
    while (!gStop && (next < rows.size() || !pool.Idle())) {
        while (!gStop && next < rows.size() && !pool.Full()) {
            const size_t k = next++;
            // The key is kept in keys so that finished can record it when the worker's result
            // arrives later.
            keys[k] = RowInputsKey(runKey, rows[k].text);
            RowResult settled;
            if (Settled(rows[k], index, r.formats, keys[k], r.force, settled)) {
                finished(k, settled);
                continue;
            }
            // A worker that cannot be started gives its row a "failed" result on the spot, and
            // filling goes on with the next row.
            if (!pool.Start(k, rows[k], why)) {
                settled.status = "failed";
                settled.messages.push_back(why);
                finished(k, settled);
            }
        }
        for (const auto& [k, result] : pool.Collect(0.2)) finished(k, result);
    }
    // Running workers are killed and their temporaries removed; rows already written stay in the
    // index, so a re-run skips them.
    if (gStop) {
        pool.StopAll();
        std::cerr << "\nkelvara: stopped after " << progress.Done() << " of " << rows.size()
                  << " rows; run the same command again to go on\n";
        return 130;
    }
    progress.Finish();
    if (logFailed) return Fail("the log could not be written whole");
    return progress.Failed() ? kExitBuildErrors : kExitOk;
}
