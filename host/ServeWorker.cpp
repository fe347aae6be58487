// The configurator's build worker: this program again, run as serve-build.
#include "ServeWorker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "Commands.h"

namespace {

// Builds the command line of serve-build. It holds the folder, the plug-in path, "--class" with
// the class number, then "--type T" when a Type is set, each dimension as key=value, and each
// attribute after "--attr". For example Type "A" with dimension D=12 ends in "--type A D=12".
std::vector<std::string> WorkerArgs(const ServeJob& job, const std::string& folder) {
    std::vector<std::string> a = {"kelvara", "serve-build", folder, job.plugin->path, "--class",
                                  std::to_string(job.cls->classType)};
    if (!job.type.empty()) a.insert(a.end(), {"--type", job.type});
    for (const auto& d : job.dimensions) a.push_back(d.key + "=" + d.value);
    for (const auto& at : job.attributes) a.insert(a.end(), {"--attr", at.key + "=" + at.value});
    return a;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

WorkerOutcome RunServeWorker(const ServeJob& job, const std::string& folder, int timeoutSeconds) {
    WorkerOutcome out;
    const std::vector<std::string> args = WorkerArgs(job, folder);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive until execv runs.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string reportPath = folder + "/report.json", logPath = folder + "/log.txt";

    const pid_t pid = fork();
    if (pid < 0) return out.stopped = "the build could not be started", out;
    if (pid == 0) {
        // Only system calls between fork and exec: the server's other threads
        // may hold locks.
        setpgid(0, 0);
        sigset_t none_blocked;
        sigemptyset(&none_blocked);
        // The signal mask is kept across exec, so the mask inherited from the forking thread is
        // cleared first.
        sigprocmask(SIG_SETMASK, &none_blocked, nullptr);
        const int report = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = open("/dev/null", O_RDONLY);
        // Exit code 127 is the one the parent turns into "the build could not be started".
        if (report < 0 || log < 0 || none < 0) _exit(127);
        dup2(none, 0);
        // Standard output, which carries the build report, goes to report.json. Errors go to
        // log.txt, and input comes from /dev/null.
        dup2(report, 1);
        dup2(log, 2);
        // The server's sockets and files stay with the server.
        for (int fd = 3; fd < 4096; ++fd) close(fd);
        // /proc/self/exe runs this same program again, whatever path it was started from.
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG together with a 20 ms sleep lets the loop check the deadline while the worker
        // runs.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return out.stopped = "the build was lost", out;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The single pid is also killed in case the child has not yet made its own group. The
            // blocking waitpid then reaps it.
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            out.timedOut = true;
            out.stopped = "the build took longer than " + std::to_string(timeoutSeconds) + " s and was stopped";
            return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status)) {
        out.stopped = std::string("the build crashed (") + strsignal(WTERMSIG(status)) + ")";
        return out;
    }
    // exitCode stays -1 when the build ended by a signal or by the timeout.
    out.exitCode = WEXITSTATUS(status);
    if (out.exitCode == 127) out.stopped = "the build could not be started";
    // The report is read for any exit code, so a failed build can still return its report.
    out.reportJson = ReadWhole(reportPath);
    return out;
}

int RunServeBuild(const std::vector<std::string>& args) {
    if (args.size() < 2) return kExitUsage;
    const std::string folder = args[0];
    BuildRequest r;
    const std::string why = ParseBuildArgs(std::vector<std::string>(args.begin() + 1, args.end()), r);
    if (!why.empty()) {
        std::fprintf(stderr, "kelvara serve-build: %s\n", why.c_str());
        return kExitUsage;
    }
    // These settings come after parsing, so they override whatever the arguments gave. The outputs
    // then always land in the build's folder.
    r.output = folder + "/part.step";
    r.format = "step";
    r.alsoWrite = {folder + "/part.glb", folder + "/part.stl"};
    r.report = true;
    r.quiet = true;
    return RunBuildRequest(r);
}
