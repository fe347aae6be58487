// Writing and submitting the Slurm job scripts of a batch.
#include "SlurmScript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// Each single quote becomes '\'' (end the quote, an escaped quote, then quote again). For example
// it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Slurm sets SLURM_ARRAY_TASK_ID to 1..n, one value per task, so with 8 tasks the third task runs
// "--shard 3/8". Each task asks for jobs CPUs and passes the same number as --jobs.
std::string ArrayScript(const SlurmPlan& p) {
    const std::string n = std::to_string(p.tasks), j = std::to_string(p.jobs);
    std::string s = "#!/bin/sh\n"
                    "# Builds the rows of " + ShellQuote(p.rows) + " in " + n + " array tasks, task i\n"
                    "# taking every " + n + "-th row from the i-th on. Written by kelvara batch --slurm.\n"
                    "#SBATCH --job-name=kelvara-batch\n"
                    "#SBATCH --array=1-" + n + "\n"
                    "#SBATCH --ntasks=1\n"
                    "#SBATCH --cpus-per-task=" + j + "\n";
    // exec replaces the shell, so the exit status of kelvara batch becomes the task's status. The
    // formats text is written into the script without quotes.
    s += "exec " + ShellQuote(p.kelvara) + " batch " + ShellQuote(p.rows) + " --plugin " + ShellQuote(p.library) +
         " --root " + ShellQuote(p.root) + " -o " + ShellQuote(p.outDir) + " --format " + p.formats +
         " --jobs " + j + " --time-limit " + std::to_string(p.timeLimit) + " --max-memory " +
         std::to_string(p.memoryLimitMb) + (p.force ? " --force" : "") + " --shard \"$SLURM_ARRAY_TASK_ID/" + n +
         "\"\n";
    return s;
}

// Runs a single task that merges the logs of every array task in outDir.
std::string MergeScript(const SlurmPlan& p) {
    return "#!/bin/sh\n"
           "# Joins the logs of the array tasks into kelvara-batch.jsonl. Written by kelvara batch --slurm.\n"
           "#SBATCH --job-name=kelvara-merge\n"
           "#SBATCH --ntasks=1\n"
           "exec " + ShellQuote(p.kelvara) + " batch --merge-logs --tasks " + std::to_string(p.tasks) + " -o " +
           ShellQuote(p.outDir) + "\n";
}

namespace {

// Runs sbatch with args (no shell) and returns the job id it prints.
bool Sbatch(const std::vector<std::string>& args, std::string& job, std::string& why) {
    // The pipe carries sbatch's standard output back to this process. Its standard error is left
    // as inherited.
    int fds[2];
    if (pipe(fds) != 0) {
        why = std::string("cannot run sbatch: ") + std::strerror(errno);
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        std::vector<char*> argv{const_cast<char*>("sbatch")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execvp searches PATH for sbatch. If it is not found, the child exits with 127.
        execvp("sbatch", argv.data());
        _exit(127);
    }
    // The parent closes its copy of the write end, so the read sees end of file once sbatch exits.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    // Reads until end of file and retries a read that a signal interrupted.
    while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // A failed fork is only reported here. The read before this ends at once, because the write
    // end is already closed.
    if (pid < 0 || waitpid(pid, &status, 0) < 0) {
        why = "cannot run sbatch";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "sbatch not found on PATH"
                                                               : "sbatch refused the job";
        return false;
    }
    // --parsable prints "id" or "id;cluster".
    job = out.substr(0, out.find_first_of(";\n"));
    if (job.empty()) {
        why = "sbatch gave no job id";
        return false;
    }
    return true;
}

}  // namespace

bool SubmitScripts(const std::string& outDir, std::string& arrayJob, std::string& mergeJob, std::string& why) {
    // The merge job is submitted only if the array was accepted. afterany starts it once every
    // array task has ended, whether the tasks succeeded or not. %A_%a gives each task its own
    // output file.
    if (!Sbatch({"--parsable", "--output=" + outDir + "/slurm-%A_%a.out", outDir + "/" + kArrayScriptName},
                arrayJob, why))
        return false;
    return Sbatch({"--parsable", "--dependency=afterany:" + arrayJob, "--output=" + outDir + "/slurm-merge-%j.out",
                   outDir + "/" + kMergeScriptName},
                  mergeJob, why);
}
