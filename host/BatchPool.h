// The worker processes of a batch running side by side: started per row,
// stopped at the time limit, their files moved to their names when done.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "BatchWorker.h"

class WorkerPool {
public:
    WorkerPool(const WorkerSettings& s, int jobs) : s_(s), jobs_(jobs) {}
    ~WorkerPool() { StopAll(); }

    bool Full() const { return static_cast<int>(running_.size()) >= jobs_; }
    bool Idle() const { return running_.empty(); }

    // Starts the row (index: the caller's own number for it). False with
    // why when no worker could be started.
    bool Start(size_t index, const BatchRow& row, std::string& why);

    // Waits up to `wait` seconds for a worker to finish; returns the rows
    // finished, their files under their own names when written.
    std::vector<std::pair<size_t, RowResult>> Collect(double wait);

    // Stops every running worker and removes its temporary files.
    void StopAll();

private:
    struct Running {
        size_t index;
        BatchRow row;
        pid_t pid;
        int fd;
        double started;
        bool timedOut = false;
        std::string told;
    };
    RowResult Finish(Running& w);
    void RemoveTemporaries(const BatchRow& row) const;

    WorkerSettings s_;
    int jobs_;
    std::vector<Running> running_;
};

// Seconds on a clock that only goes forward.
double Now();
