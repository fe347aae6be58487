// kelvara batch as a user runs it over a catalog of the test plug-in: every
// row accounted for, failures kept to their row, re-runs, shards and the
// array job scripts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Start copies the whole parent environment from here, so the child finds the same settings as the
// test.
extern char** environ;
namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

// Reading in binary mode keeps CR bytes, so files compare byte for byte.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream f(file, std::ios::binary);
    f << text;
}

// The folder is named after the running test and wiped first, so nothing from an earlier run can
// make a re-run test pass.
fs::path Scratch(const std::string& name) {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path dir = fs::path(HOST_TEST_TMP) / "batch" / test / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Starts program with args in dir, its output going to files there.
pid_t Start(const std::vector<std::string>& args, const fs::path& dir, const std::vector<std::string>& env = {}) {
    // The extra variables come after the parent's, so SLURM_ARRAY_TASK_ID reaches the task script
    // without clearing anything else.
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    envText.insert(envText.end(), env.begin(), env.end());
    // argv and envp point into args and envText. Both outlive execve, which runs in the child
    // before Start returns.
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The child changes into dir and sends stdout and stderr to files there before exec. Exit
    // codes 126 and 127 mark a failed chdir or exec, as a shell does. execve does not search PATH,
    // so args[0] must be a full path.
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        dup2(open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        dup2(open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

Result Finish(pid_t pid, const fs::path& dir) {
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    // A process killed by a signal reports 128 plus the signal number; for example, SIGKILL gives
    // 137.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(dir / "stdout.txt");
    r.err = ReadAll(dir / "stderr.txt");
    return r;
}

Result Launch(const std::vector<std::string>& args, const fs::path& dir, const std::vector<std::string>& env = {}) {
    return Finish(Start(args, dir, env), dir);
}

// The binary and its "batch" subcommand go first, ahead of the caller's arguments.
Result Batch(std::vector<std::string> args, const fs::path& dir) {
    args.insert(args.begin(), {KELVARA_BIN, "batch"});
    return Launch(args, dir);
}

// The files of a folder with their contents, the run's own output aside.
std::map<std::string, std::string> Files(const fs::path& dir) {
    // Folders and the run's own output files are left out, so only what kelvara wrote is compared.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n != "stdout.txt" && n != "stderr.txt" && e.is_regular_file()) files[n] = ReadAll(e.path());
    }
    return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.first);
    return names;
}

// The log's lines by row: row number -> line.
std::map<int, std::string> LogRows(const fs::path& log) {
    // The row number is read from offset 8, which assumes every line begins with `{"row": ` as the
    // log lines written below do. A later line for the same row replaces an earlier one.
    std::map<int, std::string> rows;
    std::istringstream in(ReadAll(log));
    std::string line;
    while (std::getline(in, line)) rows[std::atoi(line.c_str() + 8)] = line;
    return rows;
}

// The value is read after the 11 characters of `"status": "` up to the next quote, and "?" is
// returned when a line has no status.
std::string Status(const std::string& line) {
    const size_t at = line.find("\"status\": \"");
    if (at == std::string::npos) return "?";
    return line.substr(at + 11, line.find('"', at + 11) - at - 11);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The test plug-in's catalog: a box 10 by 20 by 30 (6000 mm3), two boxes,
// and rows that must fail each in its own way.
const char kRows[] =
    "# ClassType Type Order dimensions\n"
    "1\tBOX\tBOX-10\tX=10 Y=20 Z=30\n"           // 2
    "2\tBOX\tTWIN-10\tX=10 Y=20 Z=30\n"          // 3
    "3\tBOX\tNONE-1\tX=10 Y=20 Z=30\n"           // 4 no model
    "4\tBOX\tTHROW-1\tX=10 Y=20 Z=30\n"          // 5 the build throws
    "10\tBOX\tCRASH-1\tX=10 Y=20 Z=30\n"          // 6 the worker crashes
    "11\tBOX\tHANG-1\tX=10 Y=20 Z=30\n"          // 7 never ends
    "12\tBOX\tGREEDY-1\tX=10 Y=20 Z=30\n"        // 8 takes all memory
    "1\tBOX\tbox-10\tX=11 Y=20 Z=30\n"           // 9 the name of row 2
    "not a row\n"                                // 10
    "1\tBOX\t../../ESCAPE\tX=1 Y=2 Z=3\n"        // 11 a name leading out
    "6\tBOX\tERR-1\tX=10 Y=20 Z=30\n";           // 12 written with an error

// Exit code 4 marks a run in which some rows failed. Rows that fail in different ways (no model, a
// throw, a crash, a hang, exhausted memory, a clash, an unreadable row) must each be logged under
// their own status while the other rows are still written.
TEST(KelvaraBatch, EveryRowAccountedForAndOneFailingRowStopsNoOther) {
    const fs::path dir = Scratch("run");
    WriteText(dir / "rows.tsv", kRows);
    // The 2 s time limit and the 2048 memory cap are what end the HANG and GREEDY rows.
    const Result r = Batch({"rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "out", "--jobs", "2", "--format",
                            "step,stl", "--time-limit", "2", "--max-memory", "2048"},
                           dir);
    EXPECT_EQ(r.code, 4) << r.err;
    const std::map<int, std::string> log = LogRows(dir / "out/kelvara-batch.jsonl");
    const std::map<int, std::string> expected{
        {2, "ok"},       {3, "ok"},      {4, "no-model"}, {5, "no-model"},  {6, "crashed"}, {7, "timeout"},
        {8, "memory"},   {9, "clash"},   {10, "invalid"}, {11, "ok"},     {12, "errors"},
    };
    ASSERT_EQ(log.size(), expected.size()) << ReadAll(dir / "out/kelvara-batch.jsonl");
    for (const auto& [row, status] : expected) EXPECT_EQ(Status(log.at(row)), status) << log.at(row);

    EXPECT_TRUE(Has(log.at(2), "\"files\": [\"BOX-10.step\", \"BOX-10.stl\"]")) << log.at(2);
    EXPECT_TRUE(Has(log.at(2), "\"bodies\": 1, \"volume\": 6000,")) << log.at(2);
    EXPECT_TRUE(Has(log.at(3), "\"bodies\": 2, \"volume\": 12000,")) << log.at(3);
    EXPECT_TRUE(Has(log.at(5), "the box fell over")) << log.at(5);
    EXPECT_TRUE(Has(log.at(6), "signal 11")) << log.at(6);
    EXPECT_TRUE(Has(log.at(7), "time limit of 2 s")) << log.at(7);
    EXPECT_TRUE(Has(log.at(9), "that of row 2")) << log.at(9);
    EXPECT_TRUE(Has(log.at(12), "base radius must be greater than zero")) << log.at(12);

    // Only whole files under their names, none outside the folder.
    EXPECT_EQ(Names(Files(dir / "out")),
              (std::vector<std::string>{".kelvara-index", "BOX-10.step", "BOX-10.stl", "ERR-1.step", "ERR-1.stl",
                                        "TWIN-10.step", "TWIN-10.stl", "_.._ESCAPE.step", "_.._ESCAPE.stl",
                                        "kelvara-batch.jsonl"}));
    EXPECT_FALSE(fs::exists(dir / "ESCAPE.step"));
    EXPECT_EQ(Files(dir / "out")["BOX-10.step"].rfind("ISO-10303-21;", 0), 0u);
    // Plain lines away from a terminal, one per row, and the totals.
    EXPECT_TRUE(Has(r.err, "kelvara: [11/11] row ")) << r.err;
    EXPECT_TRUE(Has(r.err, "kelvara: 11 rows: 4 written (0 unchanged), 7 not written")) << r.err;
}

// A row is skipped as "unchanged" only when its text, every requested file and the install root
// all match the index. A new format brings back missing files. An edited row, a removed or
// replaced file, or a new file in the root rebuilds the rows it touches, and --force rebuilds
// everything.
TEST(KelvaraBatch, ReRunsSkipRowsWhoseInputsAreUnchanged) {
    const fs::path dir = Scratch("run");
    const fs::path root = dir / "root";
    fs::create_directories(root);
    WriteText(dir / "rows.tsv", "1\tBOX\tA\tX=1 Y=2 Z=3\n1\tBOX\tB\tX=4 Y=5 Z=6\n3\tBOX\tC\tX=1\n");
    const std::vector<std::string> args{"rows.tsv", "--plugin", TESTBOX_LIBRARY, "--root", root.string(), "-o", "out"};
    auto statuses = [&](const std::vector<std::string>& more = {}) {
        std::vector<std::string> a = args;
        a.insert(a.end(), more.begin(), more.end());
        const Result r = Batch(a, dir);
        std::string s;
        for (const auto& [row, line] : LogRows(dir / "out/kelvara-batch.jsonl")) s += Status(line) + " ";
        return s;
    };
    EXPECT_EQ(statuses(), "ok ok no-model ");
    EXPECT_EQ(statuses(), "unchanged unchanged no-model ");
    EXPECT_EQ(statuses({"--format", "step,glb"}), "ok ok no-model ") << "a file of a new format is missing";
    EXPECT_EQ(statuses({"--format", "glb"}), "unchanged unchanged no-model ");

    WriteText(dir / "rows.tsv", "1\tBOX\tA\tX=1 Y=2 Z=3\n1\tBOX\tB\tX=4 Y=5 Z=7\n3\tBOX\tC\tX=1\n");
    EXPECT_EQ(statuses(), "unchanged ok no-model ") << "the changed row only";
    fs::remove(dir / "out/A.step");
    EXPECT_EQ(statuses(), "ok unchanged no-model ") << "a file removed";
    WriteText(dir / "out/A.step", "edited");
    EXPECT_EQ(statuses(), "ok unchanged no-model ") << "a file replaced";
    WriteText(root / "settings.ini", "[Setting]\n");
    EXPECT_EQ(statuses(), "ok ok no-model ") << "a file in the install root";
    EXPECT_EQ(statuses({"--force"}), "ok ok no-model ");
}

TEST(KelvaraBatch, AKilledRunGoesOnWhereItStopped) {
    const fs::path dir = Scratch("run");
    WriteText(dir / "rows.tsv", "1\tBOX\tA\tX=1 Y=2 Z=3\n1\tBOX\tB\tX=4 Y=5 Z=6\n11\tBOX\tHANG\tX=1\n"
                                "1\tBOX\tD\tX=7 Y=8 Z=9\n");
    // With no --format the run writes only STEP, so the rows finished before the kill leave just
    // A.step and B.step.
    const pid_t pid = Start({KELVARA_BIN, "batch", "rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "out"}, dir);
    // Killed outright while the third row hangs.
    for (int k = 0; k < 600 && LogRows(dir / "out/kelvara-batch.jsonl").size() < 2; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGKILL);
    Finish(pid, dir);
    const auto files = Names(Files(dir / "out"));
    EXPECT_EQ(files, (std::vector<std::string>{".kelvara-index", "A.step", "B.step", "kelvara-batch.jsonl"}));

    // The resumed run must keep A and B, time the hang out after 1 s, and still build D after it.
    const Result r = Batch({"rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "out", "--time-limit", "1"}, dir);
    EXPECT_EQ(r.code, 4) << r.err;
    std::string s;
    for (const auto& [row, line] : LogRows(dir / "out/kelvara-batch.jsonl")) s += Status(line) + " ";
    EXPECT_EQ(s, "unchanged unchanged timeout ok ");
}

TEST(KelvaraBatch, RowsFromStandardInputNeedThePlugin) {
    const fs::path dir = Scratch("run");
    WriteText(dir / "rows.tsv", "1\tBOX\tA\tX=1 Y=2 Z=3\n");
    // The rows are fed through a shell redirect to test reading from standard input. Exit code 2
    // is the usage error when --plugin is missing.
    Result r = Launch({"/bin/sh", "-c", std::string("exec '") + KELVARA_BIN + "' batch - -o out < rows.tsv"}, dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r.err, "rows from standard input need --plugin")) << r.err;
    r = Launch({"/bin/sh", "-c", std::string("exec '") + KELVARA_BIN + "' batch - --plugin '" + TESTBOX_LIBRARY +
                                  "' -o out < rows.tsv"},
            dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "out/A.step"));
}

// The array job run task by task as the cluster would (each task with its
// own SLURM_ARRAY_TASK_ID), then the merge job: the same files and log as
// one local run.
TEST(KelvaraBatch, ArrayTasksGiveTheSameFilesAsOneLocalRun) {
    const fs::path dir = Scratch("run");
    std::string rows;
    for (int k = 1; k <= 10; ++k)
        rows += "1\tBOX\tP-" + std::to_string(k) + "\tX=" + std::to_string(k) + " Y=2 Z=3\n";
    rows += "3\tBOX\tNONE\tX=1\n";
    WriteText(dir / "rows.tsv", rows);
    const Result local = Batch({"rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "local"}, dir);
    EXPECT_EQ(local.code, 4) << local.err;

    // --slurm only writes the job scripts and prints the sbatch command, so the test then runs
    // each array task itself.
    const Result slurm =
        Batch({"rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "cluster", "--slurm", "--tasks", "4"}, dir);
    ASSERT_EQ(slurm.code, 0) << slurm.err;
    EXPECT_TRUE(Has(slurm.err, "sbatch --parsable")) << slurm.err;
    for (int task = 1; task <= 4; ++task) {
        const Result t = Launch({"/bin/sh", (dir / "cluster/kelvara-batch.sbatch").string()}, dir,
                             {"SLURM_ARRAY_TASK_ID=" + std::to_string(task)});
        // A task may exit with 4, because the shard holding the NONE row has a failed row.
        EXPECT_TRUE(t.code == 0 || t.code == 4) << t.err;
    }
    // A log of an earlier run cut into 3 shards stays out of the merge.
    WriteText(dir / "cluster/kelvara-batch.shard-1-of-3.jsonl", "{\"row\": 1, \"status\": \"ok\"}\n");
    const Result merge = Launch({"/bin/sh", (dir / "cluster/kelvara-merge.sbatch").string()}, dir);
    EXPECT_EQ(merge.code, 4) << merge.err;
    EXPECT_TRUE(Has(merge.err, "merged the logs of 11 rows")) << merge.err;
    EXPECT_FALSE(Has(merge.err, "warning")) << merge.err;

    // Only the .step files are compared, because logs, index and scripts differ between the two
    // folders by design.
    std::map<std::string, std::string> a = Files(dir / "local"), b = Files(dir / "cluster");
    for (auto* files : {&a, &b})
        for (auto it = files->begin(); it != files->end();)
            it = it->first.find(".step") == std::string::npos ? files->erase(it) : std::next(it);
    EXPECT_EQ(a.size(), 10u);
    EXPECT_EQ(a, b);
    auto statuses = [](const fs::path& log) {
        std::vector<std::pair<int, std::string>> s;
        for (const auto& [row, line] : LogRows(log)) s.emplace_back(row, Status(line));
        return s;
    };
    EXPECT_EQ(statuses(dir / "local/kelvara-batch.jsonl"), statuses(dir / "cluster/kelvara-batch.jsonl"));

    // A task that left no log is named.
    fs::copy_file(dir / "cluster/kelvara-batch.shard-2-of-4.jsonl", dir / "shard-2.jsonl");
    fs::remove(dir / "cluster/kelvara-batch.shard-2-of-4.jsonl");
    const Result short1 = Batch({"--merge-logs", "--tasks", "4", "-o", "cluster"}, dir);
    EXPECT_TRUE(Has(short1.err, "warning: no log of shard 2 of 4")) << short1.err;
    EXPECT_TRUE(Has(short1.err, "merged the logs of 8 rows")) << short1.err;

    // A re-run of a task finds the files the others wrote up to date.
    const Result again = Batch({"rows.tsv", "--plugin", TESTBOX_LIBRARY, "-o", "cluster"}, dir);
    EXPECT_TRUE(Has(again.err, "11 rows: 10 written (10 unchanged), 1 not written")) << again.err;
}

}  // namespace
