// The parts of kelvara batch that decide names, shards, options and job
// scripts, checked directly.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "BatchOutputNames.h"
#include "BatchProgress.h"
#include "BatchRequest.h"
#include "BatchRows.h"
#include "SlurmScript.h"

namespace {

// Slashes, backslashes, colons, control characters and `?<*>|"` each become '_'. Leading and
// trailing dots and spaces are stripped, so ".." and " . " become empty. Spaces inside a name and
// multi-byte UTF-8 characters are kept. For example, "../../etc/passwd" becomes ".._.._etc_passwd"
// and then loses its leading dots.
TEST(BatchOutputNames, NoOrderTextChoosesAPathOutsideTheFolder) {
    const struct {
        std::string order, name;
    } cases[] = {
        {"KEES16-50-SR11-P3.5", "KEES16-50-SR11-P3.5"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"/abs/path", "_abs_path"},
        {"C:\\parts\\x", "C__parts_x"},
        {"a\nb\tc\x7f", "a_b_c_"},
        {"what?<*>|\"", "what______"},
        {"..", ""},
        {" . ", ""},
        {".hidden", "hidden"},
        {"trailing. ", "trailing"},
        {"M8 x 20", "M8 x 20"},
        {"Ø20-50", "Ø20-50"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.order), c.name) << c.order;
    // Names are cut to at most 200 bytes.
    EXPECT_EQ(SafeFileName(std::string(300, 'a')), std::string(200, 'a'));
    // A two-byte character across the 200th byte is dropped whole.
    EXPECT_EQ(SafeFileName(std::string(199, 'a') + "\xC3\x98" + "b"), std::string(199, 'a'));
}

TEST(BatchRows, RowsAreNamedAndClashesAndBadRowsReported) {
    std::istringstream in(
        "# a comment\n"
        "\n"
        "1\tBOX\tB-10\tX=10 Y=20 Z=30\r\n"
        "1\tBOX\tb-10\tX=11 Y=20 Z=30\n"
        "1\tBOX\tB/10\tX=12 Y=20 Z=30\n"
        "1 BOX .. X=1\n"
        "oops\n"
        "2\tBOX\tB-20\tX=10 Y=20 Z=30\n");
    const std::vector<BatchRow> rows = ReadBatchRows(in);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[0].text, "1\tBOX\tB-10\tX=10 Y=20 Z=30");
    EXPECT_EQ(rows[0].name, "B-10");
    // clashWith holds the line of the earlier row whose file name this row would reuse, and 0 when
    // there is none.
    EXPECT_EQ(rows[1].clashWith, 3) << "letter case aside, as on a case-blind file system";
    EXPECT_EQ(rows[2].name, "B_10");
    EXPECT_EQ(rows[2].clashWith, 0);
    EXPECT_EQ(rows[3].name, "row-6");
    EXPECT_NE(rows[4].error.find("row needs"), std::string::npos) << rows[4].error;
    EXPECT_EQ(rows[4].error.rfind("--", 0), std::string::npos) << rows[4].error;
    EXPECT_EQ(rows[5].order, "B-20");
}

TEST(BatchRows, ShardsTakeEveryNthRowAndTogetherAllRows) {
    std::vector<BatchRow> rows(10);
    for (int k = 0; k < 10; ++k) rows[k].line = 100 + k;
    for (int n : {1, 3, 4, 10, 12}) {
        std::multiset<int> seen;
        for (int i = 1; i <= n; ++i) {
            const auto shard = ShardRows(rows, i, n);
            for (size_t k = 0; k < shard.size(); ++k) {
                EXPECT_EQ(shard[k].line, 100 + i - 1 + static_cast<int>(k) * n);
                seen.insert(shard[k].line);
            }
        }
        EXPECT_EQ(seen.size(), 10u) << n << " shards";
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 10u) << n << " shards";
    }
}

// An empty string means success. The plug-in name is taken from the rows file's stem. Formats are
// lower-cased, "STP" counts as step, duplicates are dropped and first-seen order is kept.
TEST(BatchArgs, OptionsAndUsageErrors) {
    BatchRequest r;
    ASSERT_EQ(ParseBatchArgs({"catalog/brondel.tsv", "-o", "out", "--jobs", "3", "--format", "STP,glb,step",
                              "--shard", "2/5"},
                             r),
              "");
    EXPECT_EQ(r.plugin, "brondel");
    EXPECT_EQ(r.outDir, "out");
    EXPECT_EQ(r.jobs, 3);
    EXPECT_EQ(r.formats, (std::vector<std::string>{"step", "glb"}));
    EXPECT_EQ(r.shard, 2);
    EXPECT_EQ(r.shards, 5);

    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{}, "missing ROWS"},
        {{"-"}, "rows from standard input need --plugin"},
        {{"a.tsv", "--shard", "0/4"}, "--shard needs I/N"},
        {{"a.tsv", "--shard", "5/4"}, "--shard needs I/N"},
        {{"a.tsv", "--shard", "1/"}, "--shard needs I/N"},
        {{"a.tsv", "--jobs", "0"}, "--jobs needs a number"},
        {{"a.tsv", "--format", "step,dwg"}, "--format takes step, glb and stl"},
        {{"a.tsv", "b.tsv"}, "one ROWS file only"},
        {{"a.tsv", "--slurm", "-o", "d"}, "--slurm needs --tasks N"},
        {{"a.tsv", "--slurm", "--tasks", "4"}, "--slurm needs -o DIR"},
        {{"-", "--plugin", "x", "--slurm", "-o", "d", "--tasks", "4"}, "--slurm needs a ROWS file"},
        {{"a.tsv", "--slurm", "-o", "d", "--tasks", "4", "--shard", "1/2"}, "--slurm gives each array task"},
        {{"a.tsv", "--tasks", "4"}, "--tasks and --submit go with --slurm"},
        {{"--merge-logs"}, "--merge-logs needs -o DIR"},
        {{"a.tsv", "--bogus"}, "unknown option '--bogus'"},
    };
    // Only the start of each message is compared, so the parser may add detail after the fixed
    // text.
    for (const auto& c : bad) {
        BatchRequest q;
        const std::string why = ParseBatchArgs(c.args, q);
        EXPECT_EQ(why.rfind(c.error, 0), 0u) << why;
    }
}

// A single quote in a path is written as '\'' inside single quotes. The output folder's "$(...)"
// must stay inside single quotes so the shell never runs it. Each array task takes its shard index
// from SLURM_ARRAY_TASK_ID over the task count, and --jobs sets cpus-per-task.
TEST(SlurmScript, ArrayTasksEachRunOneShardWithEveryPathQuoted) {
    SlurmPlan p;
    p.kelvara = "/opt/kelvara/bin/kelvara";
    p.rows = "/data/it's rows.tsv";
    p.library = "/opt/kelvara/lib/brondel.so";
    p.root = "/opt/root";
    p.outDir = "/data/out $(rm -rf ~)";
    p.formats = "step,stl";
    p.tasks = 4;
    p.jobs = 2;
    const std::string s = ArrayScript(p);
    EXPECT_EQ(s.rfind("#!/bin/sh\n", 0), 0u);
    EXPECT_NE(s.find("#SBATCH --array=1-4\n"), std::string::npos) << s;
    EXPECT_NE(s.find("#SBATCH --cpus-per-task=2\n"), std::string::npos) << s;
    EXPECT_NE(s.find("'/data/it'\\''s rows.tsv'"), std::string::npos) << s;
    EXPECT_NE(s.find("-o '/data/out $(rm -rf ~)'"), std::string::npos) << s;
    EXPECT_NE(s.find("--shard \"$SLURM_ARRAY_TASK_ID/4\"\n"), std::string::npos) << s;
    EXPECT_NE(s.find("--format step,stl --jobs 2"), std::string::npos) << s;
    EXPECT_NE(MergeScript(p).find("batch --merge-logs --tasks 4 -o '/data/out $(rm -rf ~)'\n"), std::string::npos);
}

// The bar is 24 characters wide, with done * 24 / total filled: 50 of 100 gives 12 '#'. An unknown
// (NaN) time left prints "?". 9990 s is 2 h and 2790 s, which shows as "2h46m" with the seconds
// dropped.
TEST(BatchProgress, BarShowsRowsFailuresRateAndTimeLeft) {
    EXPECT_EQ(BatchProgress::BarText(0, 100, 0, 0, NAN), "[------------------------] 0/100 rows, 0 failed, 0.0 parts/s, ? left");
    EXPECT_EQ(BatchProgress::BarText(50, 100, 2, 2.5, 20), "[############------------] 50/100 rows, 2 failed, 2.5 parts/s, 20 s left");
    EXPECT_EQ(BatchProgress::BarText(100, 100, 0, 3, 0), "[########################] 100/100 rows, 0 failed, 3.0 parts/s, 0 s left");
    EXPECT_NE(BatchProgress::BarText(1, 1000, 0, 0.1, 9990).find("2h46m left"), std::string::npos);
}

}  // namespace
