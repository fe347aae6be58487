// What a batch shows while it runs: on a terminal one bar redrawn in place
// (rows done, failed, parts per second, time left), otherwise one plain line
// per row.
#pragma once

#include <cstdio>
#include <string>

#include "BatchRows.h"
#include "BatchWorker.h"

class BatchProgress {
public:
    BatchProgress(int total, bool terminal, std::FILE* out = stderr);
    // A row finished.
    void Row(const BatchRow& row, const RowResult& r);
    // The run ended: the bar's last state and the totals.
    void Finish();

    int Done() const { return done_; }
    int Failed() const { return failed_; }
    int Skipped() const { return skipped_; }

    // The bar's text: "[####------] 40/100 rows, 2 failed, 3.1 parts/s, 19 s left".
    static std::string BarText(int done, int total, int failed, double rate, double left);

private:
    void Draw(bool force);
    int total_, done_ = 0, failed_ = 0, skipped_ = 0, built_ = 0;
    bool terminal_;
    std::FILE* out_;
    double started_, drawn_ = -1;
};
