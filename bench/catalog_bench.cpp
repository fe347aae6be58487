// kelvara_catalog_bench: build time of catalog rows of any plug-in through
// its entry point: the first build of the row in the process (templates read
// from their files) and the repeated builds after it (templates from the
// import cache), with the bodies made. Figures are printed, not judged.
//
//   kelvara_catalog_bench PLUGIN [--runs N] [--order TEXT] [--engrave] [--rows FILE]
//
//   --runs N      repeated builds of every row (default 5)
//   --order TEXT  only the rows whose Order holds TEXT
//   --engrave     cut the part numbers (default: off)
//   --rows FILE   rows to add to the catalog's, in the catalog's four columns
//                 (default: bench/worst_rows/PLUGIN.tsv where there is one: the
//                 worst cases worth timing that the catalog leaves out)
//
// Per row: class, Order, bodies, first build, median and 90th percentile of
// the repeated builds (milliseconds of processor time of the building thread).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "../tests/host/catalog_rows.h"

namespace {

struct Options {
    std::string plugin;
    int runs = 5;
    std::string order;
    bool engrave = false;
    std::string rows;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) {
            o.runs = std::atoi(argv[++i]);
        } else if (a == "--order" && hasValue) {
            o.order = argv[++i];
        } else if (a == "--engrave") {
            o.engrave = true;
        } else if (a == "--rows" && hasValue) {
            o.rows = argv[++i];
        } else if (o.plugin.empty() && a[0] != '-') {
            o.plugin = a;
        } else {
            return false;
        }
    }
    return !o.plugin.empty() && o.runs > 0;
}

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = p * (v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - lo);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: kelvara_catalog_bench PLUGIN [--runs N] [--order TEXT] [--engrave] [--rows FILE]\n");
        return 2;
    }
    const plugin_build::EntryPoint entry = catalog_rows::Entry(o.plugin);
    if (!entry) {
        std::fprintf(stderr, "kelvara_catalog_bench: no plug-in %s in %s\n", o.plugin.c_str(), KELVARA_PLUGIN_DIR);
        return 1;
    }
    std::vector<catalog::Row> rows = catalog::Load(o.plugin + ".tsv");
    const std::string extra = o.rows.empty() ? std::string(KELVARA_BENCH_ROWS) + "/" + o.plugin + ".tsv" : o.rows;
    if (!o.rows.empty() || std::filesystem::exists(extra))
        for (const catalog::Row& r : catalog::Read(extra)) rows.push_back(r);
    plugin_build::InstallRoot root(o.engrave);
    const double colour[3] = {51, 102, 204};
    std::printf("%s, engraving %s, %d repeated builds per row, processor ms of the building thread\n",
                o.plugin.c_str(), o.engrave ? "on" : "off", o.runs);
    std::printf("%-5s %-34s %6s | %9s | %9s %9s\n", "class", "Order", "bodies", "first", "med", "p90");
    for (const catalog::Row& r : rows) {
        if (!o.order.empty() && r.order.find(o.order) == std::string::npos) continue;
        double t0 = ThreadMs();
        size_t bodies = plugin_build::Call(entry, catalog_rows::ArraysOf(r, colour))->Leaves().size();
        const double first = ThreadMs() - t0;
        std::vector<double> times;
        for (int i = 0; i < o.runs; ++i) {
            t0 = ThreadMs();
            auto built = plugin_build::Call(entry, catalog_rows::ArraysOf(r, colour));
            times.push_back(ThreadMs() - t0);
            bodies = built->Leaves().size();
        }
        std::printf("%-5d %-34s %6zu | %9.1f | %9.1f %9.1f\n", r.classType, r.order.c_str(), bodies, first,
                    Percentile(times, 0.5), Percentile(times, 0.9));
        std::fflush(stdout);
    }
    return 0;
}
