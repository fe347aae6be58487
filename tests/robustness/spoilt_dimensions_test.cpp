// Every class of a plug-in's catalog (the angular-pin one unless the build
// names another) built with its dimensions spoilt:
// zero, negative, a hundredth, a hundredfold, 1e9, beyond the double range,
// "nan", "inf", letters, left out; an unknown Type, odd Order texts, bad
// attributes. No call may end the process, hang, throw, leave a transaction
// open or keep entities after its model is released; and afterwards every
// example of the class still builds the same solid in the same process.
//
// By default each key of a class meets each bad value in one row (chosen by a
// fixed hash); KELVARA_ROBUSTNESS_ALL=1 takes every row (much slower).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "hang_guard.h"
#include "install_roots.h"
#include "perturbation.h"

using namespace robust;

#ifndef KELVARA_ROBUST_CATALOG
#define KELVARA_ROBUST_CATALOG "ostrave.tsv"
#endif

namespace {

struct ClassRows {
    int classType = 0;
    std::vector<catalog::Row> rows;
};

void PrintTo(const ClassRows& c, std::ostream* os) { *os << "ClassType " << c.classType; }

std::vector<ClassRows> CatalogClasses() {
    std::map<int, ClassRows> byClass;
    for (const auto& r : catalog::Load(KELVARA_ROBUST_CATALOG)) {
        byClass[r.classType].classType = r.classType;
        byClass[r.classType].rows.push_back(r);
    }
    std::vector<ClassRows> out;
    for (auto& kv : byClass) out.push_back(kv.second);
    return out;
}

int EnvInt(const char* name, int fallback) {
    const char* s = std::getenv(name);
    return s && *s ? std::atoi(s) : fallback;
}

Sampling RunSampling() {
    Sampling s;
    s.all = EnvInt("KELVARA_ROBUSTNESS_ALL", 0) != 0;
    s.stride = std::max(1, EnvInt("KELVARA_ROBUSTNESS_STRIDE", 4));
    s.offset = std::max(0, EnvInt("KELVARA_ROBUSTNESS_OFFSET", 0)) % s.stride;
    s.engraveEvery = std::max(0, EnvInt("KELVARA_ROBUSTNESS_ENGRAVE_EVERY", 32));
    return s;
}

HangGuard& Guard() {
    static HangGuard guard;
    return guard;
}

// KELVARA_ROBUSTNESS_TRACE=1 prints every call with its time (to find the
// slow or hanging ones).
bool Trace() {
    static const bool on = [] {
        const char* s = std::getenv("KELVARA_ROBUSTNESS_TRACE");
        return s && *s && std::string(s) != "0";
    }();
    return on;
}

EntryResult Call(const std::string& what, const EntryArrays& arrays, bool engrave) {
    TheRoots().Engrave(engrave);
    const auto t0 = std::chrono::steady_clock::now();
    if (Trace()) std::fprintf(stderr, "%s%s ...", what.c_str(), engrave ? " engraved" : "");
    Guard().Enter(what);
    EntryResult r = CallEntry(arrays);
    Guard().Leave();
    if (Trace())
        std::fprintf(stderr, " %.0f ms%s%s\n",
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
                     r.fault.empty() ? "" : " FAULT: ", r.fault.c_str());
    return r;
}

std::string Joined(const std::vector<std::wstring>& messages) {
    std::string s;
    for (const auto& m : messages) s += Narrow(m) + ";";
    return s;
}

class SpoiltDimensions : public ::testing::TestWithParam<ClassRows> {};

// One catalog example as built before the spoilt calls.
struct Example {
    const catalog::Row* row;
    bool engrave;
    EntryResult built;
};

TEST_P(SpoiltDimensions, NeitherBreakTheProcessNorChangeTheExamples) {
    const ClassRows& cls = GetParam();
    const Sampling sampling = RunSampling();
    std::vector<Example> examples;
    for (size_t i = 0; i < cls.rows.size(); ++i) {
        examples.push_back({&cls.rows[i], false, {}});
        if (i == 0 && (sampling.all || sampling.engraveEvery > 0)) examples.push_back({&cls.rows[i], true, {}});
    }
    for (Example& e : examples) {
        e.built = Call(e.row->Where(), FromRow(*e.row), e.engrave);
        const EntryResult& r = e.built;
        ASSERT_EQ(r.fault, "") << e.row->Where();
        ASSERT_GT(r.bodies, 0) << e.row->Where() << " builds nothing: " << Joined(r.messages);
        ASSERT_EQ(r.validSolids, r.bodies) << e.row->Where();
    }

    for (const Perturbed& p : Perturbations(cls.rows, sampling)) {
        const EntryResult r = Call(p.what, p.arrays, p.engrave);
        EXPECT_EQ(r.fault, "") << p.what;
        EXPECT_FALSE(r.threwMalformed) << p.what;
        EXPECT_TRUE(std::isfinite(r.volume)) << p.what;
    }

    for (const Example& e : examples) {
        const std::string where = e.row->Where() + (e.engrave ? " engraved" : "");
        const EntryResult again = Call(where + " again", FromRow(*e.row), e.engrave);
        EXPECT_EQ(again.fault, "") << where;
        EXPECT_EQ(again.bodies, e.built.bodies) << where;
        EXPECT_EQ(again.validSolids, e.built.validSolids) << where;
        EXPECT_EQ(again.faces, e.built.faces) << where;
        EXPECT_NEAR(again.volume, e.built.volume, 1e-9 * e.built.volume) << where;
        EXPECT_EQ(Joined(again.messages), Joined(e.built.messages)) << where;
    }
}

std::string ClassName(const ::testing::TestParamInfo<ClassRows>& info) {
    std::string code = info.param.rows.front().type;
    for (char& c : code)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return "Class" + std::to_string(info.param.classType) + "_" + code;
}

INSTANTIATE_TEST_SUITE_P(Catalog, SpoiltDimensions, ::testing::ValuesIn(CatalogClasses()),
                         ClassName);

}  // namespace
