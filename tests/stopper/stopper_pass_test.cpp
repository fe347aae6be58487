#include "stopper.h"
#include "fake_process_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pelmet {
namespace {

using testing::FakeHost;
using testing::FakeProcessTable;

TEST(StopperRun, WithoutUpdaterOnePassEndsListedProgramsAndExits) {
    FakeProcessTable table;
    table.Start("System");
    const auto wer = table.Start("WerFault.exe");
    table.Start("explorer.exe");
    const auto v350 = table.Start("Wistan_V350.exe");
    const auto v360 = table.Start("Wistan_V360.exe");
    FakeHost host;
    std::ostringstream out;

    EXPECT_EQ(RunStopper(table, host, out), 0);

    EXPECT_EQ(table.snapshots, 1);
    EXPECT_TRUE(host.sleeps.empty());
    EXPECT_EQ(host.pauses, 0);
    EXPECT_EQ(table.ended, (std::vector<std::uint32_t>{wer, v350, v360}));
    EXPECT_EQ(table.closedHandles, 3);
    // Name, then the handle as the stream shows a pointer, in list order.
    EXPECT_EQ(out.str(),
              "WerFault.exe\n0x114\n"
              "Wistan_V350.exe\n0x11c\n"
              "Wistan_V360.exe\n0x120\n");
}

TEST(StopperPass, NamesMatchExactlyAndCaseSensitively) {
    struct Case {
        const char* name;
        bool ended;
        bool countsAsUpdater;
    };
    const Case cases[] = {
        {"WerFault.exe", true, false},
        {"werfault.exe", false, false},
        {"WERFAULT.EXE", false, false},
        {"WerFault.exe ", false, false},
        {"WerFault", false, false},
        {"Wistan_V350.exe", true, false},
        {"wistan_v350.exe", false, false},
        {"Wistan_V370.exe", false, false},
        {"Dravik_Mold.exe", false, true},
        {"Dravik_Press.exe", false, true},
        {"dravik_mold.exe", false, false},
        {"DRAVIK_PRESS.EXE", false, false},
        {"Dravik_Mold", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProcessTable table;
        table.Start(c.name);
        std::ostringstream out;
        EXPECT_EQ(RunPass(table, out), c.countsAsUpdater);
        EXPECT_EQ(table.ended.size(), c.ended ? 1u : 0u);
        EXPECT_EQ(out.str().empty(), !c.ended);
    }
}

class StopperEdition : public ::testing::TestWithParam<const char*> {};

TEST_P(StopperEdition, UpdaterKeepsStopperPassingOnceASecondUntilItIsGone) {
    FakeProcessTable table;
    const auto updater = table.Start(GetParam());
    table.Start("WerFault.exe");
    FakeHost host;
    host.onSleep = [&](int sleepNo) {
        table.Start("WerFault.exe");  // a new error dialog pops up every second
        if (sleepNo == 3) table.Exit(updater);
    };
    std::ostringstream out;

    EXPECT_EQ(RunStopper(table, host, out), 0);

    // Passes 1 to 3 see the updater; pass 4 does not and ends the program.
    EXPECT_EQ(table.snapshots, 4);
    EXPECT_EQ(host.sleeps, (std::vector<unsigned>{1000, 1000, 1000}));
    EXPECT_EQ(host.pauses, 0);
    EXPECT_EQ(table.ended.size(), 4u);  // also the one found in the last pass
    EXPECT_TRUE(table.running.empty());
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StopperEdition,
                         ::testing::Values("Dravik_Mold.exe", "Dravik_Press.exe"));

TEST(StopperRun, UpdaterThatNeverEndsLeadsToKeyWaitAfterAllPasses) {
    FakeProcessTable table;
    table.Start("Dravik_Mold.exe");
    FakeHost host;
    std::ostringstream out;

    EXPECT_EQ(RunStopper(table, host, out), 0);

    EXPECT_EQ(table.snapshots, 7200);
    EXPECT_EQ(host.sleeps.size(), 7200u);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(host.sleepsBeforePause, 7200);  // the wait comes last
    EXPECT_TRUE(out.str().empty());
}

TEST(StopperRun, UpdaterGoneInTheLastPassEndsWithoutKeyWait) {
    FakeProcessTable table;
    const auto updater = table.Start("Dravik_Press.exe");
    FakeHost host;
    host.onSleep = [&](int sleepNo) {
        if (sleepNo == 7199) table.Exit(updater);
    };
    std::ostringstream out;

    EXPECT_EQ(RunStopper(table, host, out), 0);
    EXPECT_EQ(table.snapshots, 7200);
    EXPECT_EQ(host.pauses, 0);
}

TEST(StopperRun, SnapshotFailureIsReportedAndEndsTheProgram) {
    FakeProcessTable table;
    table.Start("Dravik_Mold.exe");
    table.Start("WerFault.exe");
    table.failSnapshotNo = 2;
    FakeHost host;
    std::ostringstream out;

    EXPECT_EQ(RunStopper(table, host, out), 0);

    EXPECT_EQ(table.snapshots, 2);
    EXPECT_EQ(host.sleeps.size(), 1u);
    EXPECT_EQ(host.pauses, 0);
    EXPECT_EQ(out.str(), "WerFault.exe\n0x114\nCreateToolhelp32Snapshot Error!\n");
}

TEST(StopperPass, ProcessThatCannotBeOpenedShowsZeroAndThePassGoesOn) {
    FakeProcessTable table;
    const auto locked = table.Start("WerFault.exe");
    const auto open = table.Start("WerFault.exe");
    table.Start("Dravik_Mold.exe");
    table.unopenable.insert(locked);
    std::ostringstream out;

    EXPECT_TRUE(RunPass(table, out));  // the updater after them is still seen

    EXPECT_EQ(table.ended, std::vector<std::uint32_t>{open});
    EXPECT_EQ(table.closedHandles, 1);
    EXPECT_EQ(out.str(), "WerFault.exe\n0\nWerFault.exe\n0x114\n");
}

}  // namespace
}  // namespace pelmet
