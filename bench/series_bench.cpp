// kelvara_series_bench: build time per catalog series of the angular-pin
// plug-in through its entry point, with part-number engraving on and off,
// and the memory of a long run of builds. Figures are printed, not judged.
//
//   kelvara_series_bench [--runs N] [--loop N] [--loop-engraved] [--no-boolean] [--series CODE] [--root DIR]
//
//   --runs N      builds of every catalog example per engraving setting (default 5)
//   --loop N      calls of the build-and-release loop (default 10000, 0 = none)
//   --loop-engraved  the loop engraves the part numbers (ten times slower)
//   --no-boolean  leave out the builds with every cut through the Boolean
//   --series CODE only the classes whose first catalog Type is CODE
//   --root DIR    install root to copy the glyph font from (default: the
//                 build's sample root)
//
// Per series: examples, builds, median and 90th percentile of the build time
// (milliseconds of processor time of the building thread: a shared machine
// slows the wall clock, not these) with engraving on, with engraving on and
// every cut through the general Boolean (as text pockets were cut before they
// were cut directly), and with engraving off, the three taken in turn build
// by build; faces of the built bodies
// (smallest and largest example), and the peak resident memory of the process
// while the series was built. The loop builds the catalog examples in turn
// (without engraving unless asked), releases each model, and prints the
// resident memory every tenth of the way.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "../tests/support/catalog.h"
#include "OstraveIntake.h"
#include "kernel/kernel.hxx"
#include "kernel/pockets.hxx"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    int runs = 5;
    long loop = 10000;
    bool loopEngraved = false;
    bool boolean = true;
    std::string series;
    std::string root = KELVARA_SAMPLE_ROOT;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) {
            o.runs = std::atoi(argv[++i]);
        } else if (a == "--loop" && hasValue) {
            o.loop = std::atol(argv[++i]);
        } else if (a == "--loop-engraved") {
            o.loopEngraved = true;
        } else if (a == "--no-boolean") {
            o.boolean = false;
        } else if (a == "--series" && hasValue) {
            o.series = argv[++i];
        } else if (a == "--root" && hasValue) {
            o.root = argv[++i];
        } else {
            return false;
        }
    }
    return o.runs > 0 && o.loop >= 0;
}

// Kilobytes from a line of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
    return -1;
}
// Starts a new peak: the kernel's high-water mark is set back to the current size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A copy of the install root whose settings switch engraving on or off.
class Root {
public:
    Root(const std::string& from, bool engrave) {
        dir_ = fs::temp_directory_path() /
               ("kelvara-bench-" + std::to_string(::getpid()) + (engrave ? "-on" : "-off"));
        fs::remove_all(dir_);
        fs::copy(from, dir_, fs::copy_options::recursive);
        fs::create_directories(dir_ / "HOOPS_Ctrl");
        std::ofstream(dir_ / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc)
            << "[Setting]\r\nPartNumber=" << (engrave ? 1 : 0) << "\r\n";
    }
    ~Root() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Use() const { setenv("Corvane_Path_TRV", dir_.c_str(), 1); }

private:
    fs::path dir_;
};

// Processor time of the calling thread (the builds run on it alone).
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Call {
    CStringArray names, values, attrNames, attrValues;
    explicit Call(const catalog::Row& r) {
        names.Add(L"Type");
        values.Add(CString(r.type.c_str()));
        names.Add(L"Order");
        values.Add(CString(r.order.c_str()));
        for (const auto& kv : r.dims) {
            names.Add(CString(kv.first.c_str()));
            values.Add(CString(kv.second.c_str()));
        }
        attrNames.Add(L"ClassType");
        attrValues.Add(CString(std::to_wstring(r.classType)));
    }
    // Builds once; the model is released. Returns the faces of its bodies
    // when asked (counted outside the timing).
    double Build(int* faces = nullptr) {
        CStringArray out;
        asm_model* model = nullptr;
        SPAposition pos;
        const double t0 = ThreadMs();
        CreateACISMold16_JAP(names, values, model, pos, attrNames, attrValues, out);
        const double ms = ThreadMs() - t0;
        if (faces) {
            *faces = 0;
            for (const asm_leaf& leaf : asm_flatten(model)) *faces += api_face_count(leaf.body);
        }
        if (model) asm_model::release(model);
        return ms;
    }
};

// The highest peak seen, over the series' own peaks.
long g_peakKiB = 0;
long NotePeak() {
    const long p = StatusKiB("VmHWM:");
    g_peakKiB = std::max(g_peakKiB, p);
    return p;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = p * (v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - lo);
}

struct Series {
    int classType = 0;
    std::string code;
    std::vector<catalog::Row> rows;
};

void BenchSeries(const std::vector<Series>& all, const Options& o, const Root& on, const Root& off) {
    std::printf("%-6s %-8s %4s %6s | %9s %9s | %9s %9s | %9s %9s | %11s | %9s\n", "class", "series", "ex",
                "builds", "on med", "on p90", "bool med", "bool p90", "off med", "off p90", "faces", "peak MiB");
    for (const Series& s : all) {
        ResetPeak();
        enum { kOn, kBoolean, kOff };
        std::vector<double> times[3];
        int minFaces = -1, maxFaces = -1;
        for (const auto& row : s.rows) {
            Call call(row);
            int faces = 0;
            on.Use();
            call.Build(&faces);  // first build outside the figures: font and caches
            minFaces = minFaces < 0 ? faces : std::min(minFaces, faces);
            maxFaces = std::max(maxFaces, faces);
            off.Use();
            call.Build();
            for (int i = 0; i < o.runs; ++i) {
                on.Use();
                times[kOn].push_back(call.Build());
                if (o.boolean) {
                    api_set_direct_pockets(false);
                    times[kBoolean].push_back(call.Build());
                    api_set_direct_pockets(true);
                }
                off.Use();
                times[kOff].push_back(call.Build());
            }
        }
        const std::string faces = std::to_string(minFaces) + (minFaces == maxFaces ? "" : "-" + std::to_string(maxFaces));
        std::printf("%-6d %-8s %4zu %6zu | %9.1f %9.1f | %9.1f %9.1f | %9.1f %9.1f | %11s | %9.1f\n", s.classType,
                    s.code.c_str(), s.rows.size(), times[kOn].size() + times[kBoolean].size() + times[kOff].size(),
                    Percentile(times[kOn], 0.5), Percentile(times[kOn], 0.9), Percentile(times[kBoolean], 0.5),
                    Percentile(times[kBoolean], 0.9), Percentile(times[kOff], 0.5), Percentile(times[kOff], 0.9),
                    faces.c_str(), NotePeak() / 1024.0);
        std::fflush(stdout);
    }
}

void BenchLoop(const std::vector<Series>& all, long calls, const Root& root, bool engraved) {
    root.Use();
    std::vector<Call> cycle;
    for (const Series& s : all)
        for (const auto& row : s.rows) cycle.emplace_back(row);
    if (cycle.empty() || calls == 0) return;
    std::printf("\nbuild-and-release loop: %ld calls over %zu examples, engraving %s\n", calls,
                cycle.size(), engraved ? "on" : "off");
    for (size_t i = 0; i < cycle.size(); ++i) cycle[i].Build();  // warm-up: one round
    const long rss0 = StatusKiB("VmRSS:");
    const size_t entities0 = api_live_entity_memory();
    const auto t0 = Clock::now();
    const long step = std::max(1L, calls / 10);
    std::printf("%8s %12s %12s %10s\n", "calls", "RSS MiB", "growth KiB", "seconds");
    std::printf("%8d %12.1f %12d %10.1f\n", 0, rss0 / 1024.0, 0, 0.0);
    for (long i = 1; i <= calls; ++i) {
        cycle[static_cast<size_t>(i) % cycle.size()].Build();
        if (i % step == 0 || i == calls) {
            const long rss = StatusKiB("VmRSS:");
            const double s = std::chrono::duration<double>(Clock::now() - t0).count();
            std::printf("%8ld %12.1f %12ld %10.1f\n", i, rss / 1024.0, rss - rss0, s);
            NotePeak();
            std::fflush(stdout);
        }
    }
    std::printf("entities alive after the loop beyond those before it: %ld\n",
                static_cast<long>(api_live_entity_memory()) - static_cast<long>(entities0));
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("usage: kelvara_series_bench [--runs N] [--loop N] [--loop-engraved] [--no-boolean] [--series CODE] [--root DIR]\n");
        return 0;
    }
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: kelvara_series_bench [--runs N] [--loop N] [--loop-engraved] [--no-boolean] [--series CODE] [--root DIR]\n");
        return 2;
    }
    std::map<int, Series> byClass;
    for (const auto& r : catalog::Load("ostrave.tsv")) {
        Series& s = byClass[r.classType];
        if (s.rows.empty()) {
            s.classType = r.classType;
            s.code = r.type;
        }
        s.rows.push_back(r);
    }
    std::vector<Series> all;
    for (auto& kv : byClass)
        if (o.series.empty() || kv.second.code == o.series) all.push_back(kv.second);
    if (all.empty()) {
        std::fprintf(stderr, "kelvara_series_bench: no series %s in the catalog\n", o.series.c_str());
        return 2;
    }
    const Root on(o.root, true), off(o.root, false);
    std::printf("angular-pin catalog, %d builds per example and setting, processor ms of the building thread\n",
                o.runs);
    BenchSeries(all, o, on, off);
    BenchLoop(all, o.loop, o.loopEngraved ? on : off, o.loopEngraved);
    NotePeak();
    std::printf("\npeak resident memory of the process: %.1f MiB\n", g_peakKiB / 1024.0);
    return 0;
}
