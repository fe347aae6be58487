// The kelvara command as a user runs it: commands, output and exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// A fresh folder of this test's own (tests may run in parallel).
fs::path Scratch(const std::string& name) {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path dir = fs::path(HOST_TEST_TMP) / test / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs kelvara with args in folder dir. The environment is the test's own
// without any install-root variable, plus env.
Result Kelvara(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
           const fs::path& dir = Scratch("run")) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (strncasecmp(*e, "Corvane_Path_TRV=", 17) != 0 && strncmp(*e, "KELVARA_PLUGIN_PATH=", 20) != 0)
            envText.emplace_back(*e);
    envText.insert(envText.end(), env.begin(), env.end());
    std::vector<char*> argv{const_cast<char*>(KELVARA_BIN)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    const fs::path outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        const int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(outFile);
    r.err = ReadAll(errFile);
    return r;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(KelvaraCommand, HelpOnEveryCommand) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"build", "--help"}, {"classes", "--help"}, {"build", "ostrave", "-h"}}) {
        const Result r = Kelvara(args);
        EXPECT_EQ(r.code, 0) << args[0];
        EXPECT_TRUE(Has(r.out, "usage: kelvara")) << args[0];
        EXPECT_EQ(r.err, "");
    }
}

TEST(KelvaraCommand, UsageErrorsGiveOneLineAndExitCode2) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bake"},
        {"build"},
        {"build", "ostrave", "D"},
        {"build", "ostrave", "=5"},
        {"build", "ostrave", "--class"},
        {"build", "ostrave", "--class", "DRUMO"},
        {"build", "ostrave", "--class", "1.5"},
        {"build", "ostrave", "--color", "255,128"},
        {"build", "ostrave", "--color", "255,128,0,1"},
        {"build", "ostrave", "--color", "red,0,0"},
        {"build", "ostrave", "--attr", "ad_plan"},
        {"build", "ostrave", "-o", "part.dwg"},
        {"build", "ostrave", "--frobnicate"},
        {"build", "no-such-plugin"},
        {"build", "../lib/ostrave"},
        {"build", "bad$name"},
        {"classes"},
        {"classes", "ostrave", "morvath"},
        {"classes", "no-such-plugin"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        const Result r = Kelvara(args);
        EXPECT_EQ(r.code, 2) << line << "\n" << r.err;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(Lines(r.err), 1) << line << "\n" << r.err;
    }
}

TEST(KelvaraCommand, ClassesOfTheAngularPinPlugin) {
    const Result r = Kelvara({"classes", "ostrave"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 19);
    EXPECT_TRUE(Has(r.out, " 13  CAP_ModelDRUMO "));
    EXPECT_TRUE(Has(r.out, "  1  CAP_ModelDOMAR "));
    EXPECT_TRUE(Has(r.out, " 19  CAP_ModelBITRO "));
}

TEST(KelvaraCommand, UnknownClassExitsWithThree) {
    const Result r = Kelvara({"build", "ostrave", "--class", "99"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "Without this type of program!\n");
}

TEST(KelvaraCommand, WarnsAboutKeysAndValuesSentInVain) {
    const Result r = Kelvara({"build", "ostrave", "--class", "99", "L=80", "l=40", "ll=40", "A=0",
                          "aa=3", "Q=1", "W=35mm", "--type", "DRUMO"});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(Has(r.err, "key 'l' is ignored because L is set; ostrave reads l from 'll'")) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'aa' is ignored because A is 0")) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'Q' is not used by ostrave")) << r.err;
    EXPECT_TRUE(Has(r.err, "value '35mm' of W is not a number; the plug-in reads 35")) << r.err;
    EXPECT_FALSE(Has(r.err, "'ll'  ")) << r.err;
    EXPECT_FALSE(Has(r.err, "DRUMO")) << r.err;  // Type and Order are texts
}

TEST(KelvaraCommand, BuildWritesTheFileAndReportsEachBody) {
    const fs::path dir = Scratch("report");
    const Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "2", "X=10", "Y=20", "Z=30",
                          "--order", "BOX-1", "--color", "255,128,0", "-o", "box.step", "--report"},
                         {}, dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::file_size(dir / "box.step") > 0);
    EXPECT_TRUE(Has(r.err, "wrote " + (dir / "box.step").string() + " (2 bodies)")) << r.err;
    EXPECT_TRUE(Has(r.out, "\"messages\": [\"box built\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"position\": [1, 2, 3]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"file\": \"" + (dir / "box.step").string() + "\"")) << r.out;
    EXPECT_TRUE(Has(r.out,
                    "{\"name\": \"BOX-1_1\", \"colour\": [1, 0.5019607843, 0], \"volume\": 6000, "
                    "\"surface_area\": 2200, \"box\": {\"min\": [0, 0, 0], \"max\": [10, 20, 30]}, "
                    "\"valid_closed_solid\": true}"))
        << r.out;
    EXPECT_TRUE(Has(r.out, "{\"name\": \"BOX-1_2\", \"colour\": [1, 0.5019607843, 0], \"volume\": 6000, "
                           "\"surface_area\": 2200, \"box\": {\"min\": [20, 0, 0], \"max\": [30, 20, 30]}"))
        << r.out;
}

TEST(KelvaraCommand, FormatsByExtension) {
    for (const std::string name : {"box.STEP", "box.stp", "box.glb", "box.stl"}) {
        const fs::path dir = Scratch("formats");
        const Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "1", "X=10", "Y=20", "Z=30", "-o", name},
                             {}, dir);
        EXPECT_EQ(r.code, 0) << name << r.err;
        EXPECT_EQ(r.out, "box built\n");
        EXPECT_TRUE(fs::exists(dir / name) && fs::file_size(dir / name) > 0) << name;
    }
}

TEST(KelvaraCommand, NoModelOrNoBodiesExitWithThree) {
    const fs::path dir = Scratch("nomodel");
    Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "3", "-o", "none.step"}, {}, dir);
    // The entry point hands out no model without bodies: it says so instead.
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "nothing built\nNo body was made for the part\n");
    EXPECT_FALSE(fs::exists(dir / "none.step"));

    r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "4", "--report"});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(Has(r.out, "\"messages\": [\"Error in Build:the box fell over\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"model\": false")) << r.out;
}

TEST(KelvaraCommand, FileThatCannotBeWritten) {
    const Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "1", "X=1", "Y=1", "Z=1", "-o",
                          "/nonexistent-folder/box.step"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(Has(r.err, "cannot write /nonexistent-folder/box.step")) << r.err;
}

TEST(KelvaraCommand, InstallRootHandedToThePlugin) {
    struct Case {
        const char* what;
        std::vector<std::string> extraArgs, env;
        std::string expected;
    };
    const Case cases[] = {
        {"option", {"--root", "/opt/kv-root"}, {}, "/opt/kv-root"},
        {"option over environment", {"--root", "/opt/kv-root"}, {"Corvane_Path_TRV=/srv/env-root"}, "/opt/kv-root"},
        {"environment", {}, {"Corvane_Path_TRV=/srv/env-root"}, "/srv/env-root"},
        {"other spelling", {}, {"CORVANE_path_trv=/srv/env-root"}, "/srv/env-root"},
        {"sample root", {}, {}, fs::path(KELVARA_SAMPLE_ROOT).lexically_normal().string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"build", TESTBOX_LIBRARY, "--class", "5"};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        const Result r = Kelvara(args, c.env);
        EXPECT_EQ(r.code, 3) << c.what;
        EXPECT_EQ(r.out, "root=" + c.expected + "\n") << c.what;
    }
    const fs::path dir = Scratch("relative-root");
    fs::create_directories(dir / "inst");
    const Result rel = Kelvara({"build", TESTBOX_LIBRARY, "--class", "5", "--root", "inst"}, {}, dir);
    EXPECT_EQ(rel.out, "root=" + (dir / "inst").string() + "\n");
}

TEST(KelvaraCommand, PluginFoundByNameOnItsSearchPath) {
    const std::string path = "KELVARA_PLUGIN_PATH=/nonexistent::relative/plugins:" + fs::path(TESTBOX_LIBRARY).parent_path().string();
    Result r = Kelvara({"classes", "testbox"}, {path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 5);
    r = Kelvara({"build", "testbox", "--class", "1", "X=1", "Y=1", "Z=1", "L=5", "l=2"}, {path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'l' is ignored because L is set; testbox reads l from 'll'")) << r.err;
    EXPECT_EQ(Kelvara({"classes", "testbox"}).code, 2);  // not found without the path

    // A relative folder on the path would depend on where kelvara runs: skipped.
    const fs::path dir = Scratch("relative");
    fs::create_directory_symlink(fs::path(TESTBOX_LIBRARY).parent_path(), dir / "plugins");
    EXPECT_EQ(Kelvara({"classes", "testbox"}, {"KELVARA_PLUGIN_PATH=plugins"}, dir).code, 2);
}
