// Showing a batch's progress.
#include "BatchProgress.h"

#include <cmath>

#include "BatchPool.h"

namespace {

// Rounds to whole seconds, then picks a form: 3725 gives "1h02m" (seconds dropped), 125 gives
// "2m05s", 42 gives "42 s". A non-finite value, such as the NaN that Draw passes while no rate is
// known, prints as "?".
std::string Duration(double s) {
    if (!std::isfinite(s)) return "?";
    const long t = std::lround(s);
    char buf[32];
    if (t >= 3600)
        std::snprintf(buf, sizeof buf, "%ldh%02ldm", t / 3600, t / 60 % 60);
    else if (t >= 60)
        std::snprintf(buf, sizeof buf, "%ldm%02lds", t / 60, t % 60);
    else
        std::snprintf(buf, sizeof buf, "%ld s", t);
    return buf;
}

}  // namespace

BatchProgress::BatchProgress(int total, bool terminal, std::FILE* out)
    : total_(total), terminal_(terminal), out_(out), started_(Now()) {}

// The filled part is done * 24 / total in integer division. For example, done 40 and total 100
// give 9 '#' and 15 '-'. A total of 0 draws a full bar instead of dividing by zero.
std::string BatchProgress::BarText(int done, int total, int failed, double rate, double left) {
    const int width = 24;
    const int filled = total > 0 ? done * width / total : width;
    std::string bar = "[" + std::string(filled, '#') + std::string(width - filled, '-') + "] ";
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d/%d rows, %d failed, %.1f parts/s, %s left", done, total, failed, rate,
                  Duration(left).c_str());
    return bar + buf;
}

void BatchProgress::Draw(bool force) {
    const double now = Now();
    // Redraws at most once every 0.2 s unless forced. drawn_ starts at -1, so the first call
    // always draws.
    if (!force && drawn_ >= 0 && now - drawn_ < 0.2) return;
    drawn_ = now;
    const double elapsed = now - started_;
    // The rate counts only rows that were actually built (not unchanged, invalid or clash) over
    // the time since construction. For example, 60 rows left at 3.0 parts/s gives 20 s. With no
    // row built yet the time is NaN, shown as "?".
    const double rate = elapsed > 0 ? built_ / elapsed : 0;
    const int left = total_ - done_;
    const double time = left == 0 ? 0 : (rate > 0 ? left / rate : NAN);
    // Carriage return plus erase-to-end-of-line makes the bar overwrite itself in place.
    std::fprintf(out_, "\r\033[K%s", BarText(done_, total_, failed_, rate, time).c_str());
    std::fflush(out_);
}

void BatchProgress::Row(const BatchRow& row, const RowResult& r) {
    ++done_;
    // Every row not written counts as failed, including timeouts, crashes, invalid and clash rows.
    // "unchanged" counts as written and also as skipped.
    const bool written = Written(r);
    failed_ += !written;
    skipped_ += r.status == "unchanged";
    built_ += r.status != "unchanged" && r.status != "invalid" && r.status != "clash";
    std::string line = "row " + std::to_string(row.line) + " " + (row.order.empty() ? "(no Order)" : row.order) +
                       ": " + r.status;
    if (!written && !r.messages.empty()) line += ": " + r.messages.front();
    if (terminal_) {
        // Failures stay on screen above the bar; the rest only move it.
        if (!written) std::fprintf(out_, "\r\033[Kkelvara: %s\n", line.c_str());
        // Forced after a failure line so the bar reappears under it at once, and on the last row
        // so its final state shows.
        Draw(!written || done_ == total_);
    } else {
        // Without a terminal there is no bar: each row gets its own counted line.
        std::fprintf(out_, "kelvara: [%d/%d] %s\n", done_, total_, line.c_str());
    }
}

void BatchProgress::Finish() {
    if (terminal_) {
        Draw(true);
        std::fprintf(out_, "\n");
    }
    // The written total is done minus failed, so it includes the unchanged rows.
    std::fprintf(out_, "kelvara: %d rows: %d written (%d unchanged), %d not written\n", done_,
                 done_ - failed_, skipped_, failed_);
    std::fflush(out_);
}
