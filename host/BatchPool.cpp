// Running the workers of a batch.
#include "BatchPool.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

// Seconds on the steady clock, which wall-clock changes do not move; used for run times and the
// time limit.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The worker is kept with its row index and start time; a failed start leaves the pool unchanged.
bool WorkerPool::Start(size_t index, const BatchRow& row, std::string& why) {
    Running w{index, row, -1, -1, Now()};
    w.pid = StartWorker(s_, row, w.fd, why);
    if (w.pid < 0) return false;
    running_.push_back(w);
    return true;
}

void WorkerPool::RemoveTemporaries(const BatchRow& row) const {
    for (const auto& f : s_.formats) unlink(TempPath(s_, row, f).c_str());
}

// Closes the pipe and reaps the child together with its resource usage. It then moves each
// temporary file to its output name. The first rename that fails turns the row "failed" with no
// files listed, and leftover temporaries are removed in every case.
RowResult WorkerPool::Finish(Running& w) {
    close(w.fd);
    int status = 0;
    rusage usage{};
    while (wait4(w.pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    RowResult r = WorkerResult(s_, w.told, status, w.timedOut);
    r.seconds = Now() - w.started;
    r.peakMemoryKb = usage.ru_maxrss;
    if (r.status == "ok" || r.status == "errors") {
        // The files take their names only now, all of them or none.
        for (const auto& f : s_.formats) {
            if (rename(TempPath(s_, w.row, f).c_str(), OutputPath(s_, w.row, f).c_str()) != 0) {
                r.status = "failed";
                r.messages.push_back("cannot write " + OutputPath(s_, w.row, f) + ": " + std::strerror(errno));
                break;
            }
            r.files.push_back(w.row.name + "." + f);
        }
        if (r.status == "failed") r.files.clear();
    }
    RemoveTemporaries(w.row);
    return r;
}

// Waits up to wait seconds on all worker pipes and reads up to 64 KiB from each ready one. End of
// file or a read error other than EINTR marks the worker finished. A worker over the time limit is
// killed but stays until its pipe closes, so Finish sees timedOut.
std::vector<std::pair<size_t, RowResult>> WorkerPool::Collect(double wait) {
    std::vector<std::pair<size_t, RowResult>> done;
    if (running_.empty()) return done;
    std::vector<pollfd> fds;
    for (const auto& w : running_) fds.push_back({w.fd, POLLIN, 0});
    // For example, 0.2 gives 200 ms.
    const int ms = static_cast<int>(wait * 1000);
    const int n = poll(fds.data(), fds.size(), ms < 0 ? 0 : ms);
    std::vector<bool> finished(running_.size(), false);
    if (n > 0) {
        for (size_t k = 0; k < running_.size(); ++k) {
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[65536];
            const ssize_t got = read(running_[k].fd, buf, sizeof buf);
            if (got > 0)
                running_[k].told.append(buf, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                finished[k] = true;
        }
    }
    const double now = Now();
    for (auto& w : running_)
        if (!w.timedOut && now - w.started > s_.timeLimit) {
            kill(w.pid, SIGKILL);
            w.timedOut = true;
        }
    std::vector<Running> still;
    for (size_t k = 0; k < running_.size(); ++k) {
        if (finished[k])
            done.emplace_back(running_[k].index, Finish(running_[k]));
        else
            still.push_back(running_[k]);
    }
    running_ = still;
    return done;
}

// Kills and reaps every worker without reading its output, removing its temporaries; no results
// are returned.
void WorkerPool::StopAll() {
    for (auto& w : running_) {
        kill(w.pid, SIGKILL);
        close(w.fd);
        while (waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        RemoveTemporaries(w.row);
    }
    running_.clear();
}
