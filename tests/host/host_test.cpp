// The kelvara command as a user runs it: commands, output and exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the kelvara program as a user would and checks its exit code, standard output, standard
// error and the files it leaves behind. Kelvara forks a child that moves into a scratch folder,
// sends both streams into files there, runs the program with a filtered environment and an
// optional file-size cap, and then gathers the results into a Result. Scratch gives each test its
// own wiped folder, named after the running test, so tests can run in parallel. The tests then
// check the captured text with Has and Lines, and check the folder with FilesIn, while Box and
// WriteText set up the arguments and input files.
extern char** environ;
namespace fs = std::filesystem;

namespace {

// code holds the exit status, or 128 plus the signal number when the child was killed; out and err
// hold the whole of standard output and standard error.
struct Result {
    int code = -1;
    std::string out, err;
};

// A file that cannot be opened inserts no characters, so the stream stays empty and the result is
// an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Counts newline characters, so text whose last line has no trailing newline counts one short:
// "a\nb" gives 1. The one-line error checks depend on kelvara ending its message with '\n'.
int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// A fresh folder of this test's own (tests may run in parallel).
fs::path Scratch(const std::string& name) {
    // current_test_info is only set while a test body runs, so Scratch, including its use as
    // Kelvara's default argument, may only be called from inside a test.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path dir = fs::path(HOST_TEST_TMP) / test / name;
    // Wiping first means a second call with the same name inside one test starts empty.
    // FormatsByExtension relies on this in each pass of its loop, so FilesIn sees only that pass's
    // output.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs kelvara with args in folder dir. The environment is the test's own
// without any install-root, plug-in path or engraving variable, plus env.
// fileLimit > 0 caps the size of every file the program writes, as a full
// disk would.
Result Kelvara(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
           const fs::path& dir = Scratch("run"), long fileLimit = 0) {
    // The default dir is Scratch("run"), which is evaluated anew on every call. Each call that
    // gives no dir therefore wipes the previous call's captured output.
    std::vector<std::string> envText;
    // Corvane_Path_TRV is dropped whatever its letter case, since 17 covers the name and its '='.
    // The other two variables are dropped only in the exact case shown. The "other spelling" root
    // case depends on this, because an inherited variant in any case would otherwise leak in. The
    // caller's env is appended afterwards, so each test sets these explicitly.
    for (char** e = environ; *e; ++e)
        if (strncasecmp(*e, "Corvane_Path_TRV=", 17) != 0 && strncmp(*e, "KELVARA_PLUGIN_PATH=", 20) != 0 &&
            strncmp(*e, "KELVARA_PART_NUMBER=", 20) != 0)
            envText.emplace_back(*e);
    envText.insert(envText.end(), env.begin(), env.end());
    std::vector<char*> argv{const_cast<char*>(KELVARA_BIN)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Both capture files live in dir, which is why FilesIn leaves them out of its listing.
    const fs::path outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        // Codes 126 and 127 mark a child that failed before or at exec. The parent reads them like
        // any other exit code.
        if (chdir(dir.c_str()) != 0) _exit(126);
        const int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child's descriptors 1 and 2 are replaced by the capture files, so everything kelvara
        // prints ends up in them.
        dup2(o, 1);
        dup2(e, 2);
        if (fileLimit > 0) {
            // The soft and hard limits are both set. Any write that would grow a file past
            // fileLimit bytes then fails.
            const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Without this, exceeding RLIMIT_FSIZE would kill the child with SIGXFSZ. The
            // full-disk test instead expects write to fail with EFBIG ("File too large") and
            // kelvara to exit 1.
            signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    // Waits for the child to finish, so both capture files are complete before they are read.
    waitpid(pid, &status, 0);
    Result r;
    // A child killed by a signal is reported shell-style: SIGSEGV (11) gives 139.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(outFile);
    r.err = ReadAll(errFile);
    return r;
}

// An empty part always matches. Cases whose expected text is "" therefore check nothing about that
// stream.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names in a folder, the run's own output files aside.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n != "stdout.txt" && n != "stderr.txt") names.push_back(n);
    }
    // directory_iterator's order is unspecified. Sorting lets callers compare against an exact
    // vector such as {name}.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteText(const fs::path& file, const std::string& text) {
    // Binary mode writes "\r\n" byte for byte. The parameter file and the install-root settings
    // need their carriage returns to reach kelvara unchanged.
    std::ofstream f(file, std::ios::binary);
    f << text;
}

// A box of the test plug-in, 10 by 20 by 30.
std::vector<std::string> Box(const std::string& classType, std::vector<std::string> more = {}) {
    // The box is 10 by 20 by 30, so its volume is 6000 and its surface area is 2*(200+600+300) =
    // 2200. Extra arguments come after the defaults, so a repeated key such as X=12 is the last
    // value given.
    std::vector<std::string> args{"build", TESTBOX_LIBRARY, "--class", classType, "X=10", "Y=20", "Z=30"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

// Each help form must succeed with the usage on standard output and nothing on standard error.
// This includes -h placed after a plug-in name.
TEST(KelvaraCommand, HelpOnEveryCommand) {
    const struct {
        std::vector<std::string> args;
        const char* usage;
    } cases[] = {
        {{"--help"}, "usage: kelvara COMMAND"},
        {{"help"}, "usage: kelvara COMMAND"},
        {{"build", "--help"}, "usage: kelvara build"},
        {{"help", "build"}, "usage: kelvara build"},
        {{"build", "ostrave", "-h"}, "usage: kelvara build"},
        {{"classes", "--help"}, "usage: kelvara classes"},
        {{"help", "classes"}, "usage: kelvara classes"},
        {{"batch", "--help"}, "usage: kelvara batch"},
        {{"help", "batch"}, "usage: kelvara batch"},
        {{"serve", "--help"}, "usage: kelvara serve"},
        {{"help", "serve"}, "usage: kelvara serve"},
    };
    for (const auto& c : cases) {
        const Result r = Kelvara(c.args);
        EXPECT_EQ(r.code, 0) << c.args[0];
        EXPECT_TRUE(Has(r.out, c.usage)) << c.args[0] << " " << r.out;
        EXPECT_EQ(r.err, "");
    }
    const Result build = Kelvara({"help", "build"});
    // The build help must document the engraving switches, the default and 0-1 colour forms,
    // writing to standard output, and the exit codes.
    for (const char* says : {"--engrave", "--no-engrave", "install root's setting", "-o -", "--row",
                             "--params", "180,180,180", "0.5,0.5,0.5", "Exit codes: 0", "4 model built"})
        EXPECT_TRUE(Has(build.out, says)) << says;
    const Result version = Kelvara({"--version"});
    EXPECT_EQ(version.code, 0);
    // rfind(...,0) == 0 checks a prefix: the version line must start with "kelvara " and be the
    // only line.
    EXPECT_EQ(version.out.rfind("kelvara ", 0), 0u) << version.out;
    EXPECT_EQ(Lines(version.out), 1);
}

// Every malformed invocation must exit 2 with empty standard output and exactly one line on
// standard error.
TEST(KelvaraCommand, UsageErrorsGiveOneLineAndExitCode2) {
    const fs::path dir = Scratch("usage");
    WriteText(dir / "bad.params", "D=8\nthis line has no pair\n");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bake"},
        {"help", "bake"},
        {"build"},
        {"build", "ostrave", "D"},
        {"build", "ostrave", "=5"},
        {"build", "ostrave", "--class"},
        {"build", "ostrave", "--class", "DRUMO"},
        {"build", "ostrave", "--class", "1.5"},
        {"build", "ostrave", "--color", "255,128"},
        {"build", "ostrave", "--color", "255,128,0,1"},
        {"build", "ostrave", "--color", "red,0,0"},
        {"build", "ostrave", "--color", "256,0,0"},
        {"build", "ostrave", "--color", "0.5,0.5,0.5"},
        {"build", "ostrave", "--attr", "ad_plan"},
        {"build", "ostrave", "-o", "part.dwg"},
        {"build", "ostrave", "-o", "a.step", "-o", "b.step"},
        {"build", "ostrave", "-o", "-", "--report"},
        {"build", "ostrave", "-o", "a.step", "--format", "stl"},
        {"build", "ostrave", "-o", "-", "--format", "dwg"},
        {"build", "ostrave", "--engrave", "--no-engrave"},
        {"build", "ostrave", "-q", "-v"},
        {"build", "ostrave", "--row", "# Example components of the angular-pin plug-in"},
        {"build", "ostrave", "--row", "13 DRUMO"},
        {"build", "ostrave", "--row", "DRUMO\tDRUMO\tDRUMO8\tD=8"},
        {"build", "ostrave", "--row", "13\tDRUMO\tD=8"},
        {"build", "ostrave", "--row", "13 DRUMO DRUMO8 D"},
        {"build", "ostrave", "ClassType=x"},
        {"build", "ostrave", "--params", "no-such-file"},
        {"build", "ostrave", "--params", (dir / "bad.params").string()},
        {"build", "ostrave", "--frobnicate"},
        {"build", "bad$name"},
        {"classes", "ostrave", "morvath"},
        {"classes", "ostrave", "99"},
        {"classes", "bad$name"},
        {"serve", "--port", "70000"},
        {"serve", "--port", "80; rm"},
        {"serve", "--timeout", "0"},
        {"serve", "--port"},
        {"serve", "extra"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        const Result r = Kelvara(args);
        EXPECT_EQ(r.code, 2) << line << "\n" << r.err;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(Lines(r.err), 1) << line << "\n" << r.err;
    }
    // A colour given as fractions is refused, with a hint giving the 0-255 form: 0.5*255 = 127.5,
    // written as 128.
    EXPECT_TRUE(Has(Kelvara({"build", "ostrave", "--color", "0.5,0.5,0.5"}).err, "give 128,128,128"));
    EXPECT_TRUE(Has(Kelvara({"build", "ostrave", "--params", "no-such-file"}).err,
                    "cannot read no-such-file: No such file or directory"));
    EXPECT_TRUE(Has(Kelvara({"build", "ostrave", "--params", (dir / "bad.params").string()}).err,
                    "bad.params:2: expected KEY=VALUE"));
}

// The plug-in word can be a bare name, a relative path or an absolute path. In every form, both
// build and classes exit 1 and repeat the word on standard error.
TEST(KelvaraCommand, PluginNotFoundExitsWithOne) {
    for (const std::string word : {"no-such-plugin", "../lib/ostrave", "/nonexistent/ostrave.so"}) {
        Result r = Kelvara({"build", word, "--class", "13"});
        EXPECT_EQ(r.code, 1) << word;
        EXPECT_EQ(r.out, "") << word;
        EXPECT_TRUE(Has(r.err, word)) << r.err;
        r = Kelvara({"classes", word});
        EXPECT_EQ(r.code, 1) << word;
        EXPECT_EQ(r.out, "") << word;
        EXPECT_TRUE(Has(r.err, word)) << r.err;
    }
}

TEST(KelvaraCommand, ClassesOfTheAngularPinPlugin) {
    const Result r = Kelvara({"classes", "ostrave"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Expects 19 lines, with class numbers right-aligned in a three-character column: "  1", "
    // 13", " 19".
    EXPECT_EQ(Lines(r.out), 19);
    EXPECT_TRUE(Has(r.out, " 13  CAP_ModelDRUMO "));
    EXPECT_TRUE(Has(r.out, "  1  CAP_ModelDOMAR "));
    EXPECT_TRUE(Has(r.out, " 19  CAP_ModelBITRO "));
}

TEST(KelvaraCommand, PluginsClassKeysAndTheClassOfAType) {
    Result r = Kelvara({"classes"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Without a plug-in name, classes lists each plug-in with its entry point and class count.
    EXPECT_TRUE(Has(r.out, "ostrave    CreateACISMold16_JAP  19 classes")) << r.out;

    // DRUMO's keys as sent (l from ll), with meaning, unit, example and check.
    r = Kelvara({"classes", "ostrave", "13"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "13  CAP_ModelDRUMO")) << r.out;
    EXPECT_TRUE(Has(r.out, "Type: DRUMO")) << r.out;
    EXPECT_TRUE(Has(r.out, "  D      angular pin diameter (pin hole)                  mm    8        above 0")) << r.out;
    // The l dimension is sent under the key ll, and the listing says so.
    EXPECT_TRUE(Has(r.out, "  ll     length of the raised bolt end (l, read from ll)")) << r.out;
    EXPECT_TRUE(Has(r.out, "  A      pin angle                                        deg   15       0 to below 90")) << r.out;
    r = Kelvara({"classes", "ostrave", "13", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, R"("class": "CAP_ModelDRUMO")")) << r.out;
    EXPECT_TRUE(Has(r.out, R"j({"key": "D", "meaning": "angular pin diameter (pin hole)", "unit": "mm", "example": "8", "check": "above 0"})j")) << r.out;

    // --type without --class: the one class that knows the Type builds.
    const std::vector<std::string> drumo = {"D=8", "T=20", "S=10", "L=80", "N=9", "A=15", "ll=40", "F=30",
                                            "W=35", "H=12", "d1=14", "tt=4", "t1=8.6", "C=2", "--report"};
    // No --class is given. Kelvara has to find the class whose Type is DRUMO, and the build must
    // make a valid closed solid.
    std::vector<std::string> args = {"build", "ostrave", "--type", "DRUMO"};
    args.insert(args.end(), drumo.begin(), drumo.end());
    r = Kelvara(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, R"("valid_closed_solid": true)")) << r.out;
    r = Kelvara({"build", "ostrave", "--type", "NOSUCH", "D=8"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r.err, "no class knows the Type 'NOSUCH'; give --class N")) << r.err;
}

TEST(KelvaraCommand, ADimensionThePartCannotHaveIsRefusedBeforeBuilding) {
    // Each value is refused with exit 3 before building: zero, negative, non-numeric, NaN and
    // out-of-range values, and d=8, which leaves D itself unsent.
    for (const char* bad : {"D=0", "D=-8", "D=abc", "D=nan", "D=1e9", "d=8"}) {
        const Result r = Kelvara({"build", "ostrave", "--class", "13", "--type", "DRUMO", bad, "T=20", "S=10",
                                  "L=80", "N=9", "A=15", "ll=40", "F=30", "W=35", "H=12", "d1=14", "tt=4",
                                  "t1=8.6", "C=2", "-o", "x.step"});
        EXPECT_EQ(r.code, 3) << bad;
        EXPECT_TRUE(Has(r.out + r.err, "Cannot build DRUMO: D=")) << bad << "\n" << r.out << r.err;
    }
}

// Exit codes and streams: standard output holds only what was asked for,
// the plug-in's messages go to standard error.
TEST(KelvaraCommand, ExitCodesTellHowTheBuildWent) {
    // Code 4 means a model was built and written despite a plug-in error; code 3 means no model
    // and no file. messages is matched as a substring, so "" checks nothing.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string messages;  // what standard error holds
        bool written;
    } cases[] = {
        {"a box", Box("1", {"-o", "box.step"}), 0, "", true},
        {"a box and a notice", Box("7", {"-o", "box.step"}), 0, "SC<--->BOX\n", true},
        {"a box and an error", Box("6", {"-o", "box.step"}), 4,
         "Error in api_kvz_solid_cylinder:base radius must be greater than zero\n", true},
        {"no bodies", Box("3", {"-o", "box.step"}), 3, "nothing built\nNo body was made for ", false},
        {"a build that throws", Box("4", {"-o", "box.step"}), 3, "Error in Build:the box fell over\n", false},
        {"unknown class", Box("99", {"-o", "box.step"}), 3, "Without this type of program!\n", false},
        {"no class", {"build", TESTBOX_LIBRARY, "X=1"}, 3, "Without this type of program!\n", false},
    };
    for (const auto& c : cases) {
        const fs::path dir = Scratch("exit");
        const Result r = Kelvara(c.args, {}, dir);
        EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_TRUE(Has(r.err, c.messages)) << c.what << "\n" << r.err;
        EXPECT_EQ(fs::exists(dir / "box.step"), c.written) << c.what;
        // A written file is announced on standard error with its full path.
        if (c.written) EXPECT_TRUE(Has(r.err, "wrote " + (dir / "box.step").string())) << r.err;
    }
    // Only an unknown class earns the hint to list the classes; a build error (class 6) does not.
    const Result unknown = Kelvara(Box("99"));
    EXPECT_TRUE(Has(unknown.err, "hint: 'kelvara classes " + std::string(TESTBOX_LIBRARY) + "' lists"))
        << unknown.err;
    EXPECT_FALSE(Has(Kelvara(Box("6")).err, "hint:"));
}

TEST(KelvaraCommand, BuildWithoutOutputFileSaysWhatItBuilt) {
    const fs::path dir = Scratch("no-output");
    const Result r = Kelvara(Box("2"), {}, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Has(r.err, "built 2 bodies; nothing written (no -o)")) << r.err;
    // With no -o the folder stays empty; the capture files are left out by FilesIn.
    EXPECT_TRUE(FilesIn(dir).empty());
    EXPECT_EQ(Kelvara(Box("6")).code, 4);
}

TEST(KelvaraCommand, QuietAndVerbose) {
    // -q silences the warnings for Q and 10mm and any note about the missing root, yet the exit
    // code still reports the build error.
    Result r = Kelvara(Box("6", {"-q", "Q=1", "X=10mm", "--root", "/nonexistent-root"}));
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    r = Kelvara(Box("99", {"-q"}));
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "");

    // -v reports the plug-in, root, engraving state, dimensions and attributes. The attributes
    // include the default grey of 180 on each channel.
    r = Kelvara(Box("1", {"-v", "--no-engrave"}));
    EXPECT_EQ(r.code, 0) << r.err;
    for (const std::string says :
         {"plug-in " + std::string(TESTBOX_LIBRARY), std::string("install root "),
          std::string("part-number engraving off (--no-engrave)"), std::string("dimensions X=10 Y=20 Z=30"),
          std::string("attributes ClassType=1 ad_ColorR=180 ad_ColorG=180 ad_ColorB=180")})
        EXPECT_TRUE(Has(r.err, says)) << says << "\n" << r.err;
}

TEST(KelvaraCommand, WarnsAboutKeysAndValuesSentInVain) {
    // Class 99 is unknown, so the build ends with code 3. The warnings about the inputs must still
    // be printed.
    const Result r = Kelvara({"build", "ostrave", "--class", "99", "L=80", "l=40", "ll=40", "A=0",
                          "aa=3", "Q=1", "W=35mm", "--type", "DRUMO"});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(Has(r.err, "key 'l' is ignored because L is set; ostrave reads l from 'll'")) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'aa' is ignored because A is 0")) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'Q' is not used by ostrave")) << r.err;
    EXPECT_TRUE(Has(r.err, "value '35mm' of W is not a number; the plug-in reads 35")) << r.err;
    EXPECT_FALSE(Has(r.err, "'ll'  ")) << r.err;
    // DRUMO is sent as Type, and Type and Order are free text, so neither may be warned about as a
    // non-number.
    EXPECT_FALSE(Has(r.err, "DRUMO")) << r.err;  // Type and Order are texts
}

TEST(KelvaraCommand, WarningsNameWhatWasSentInVainOrTwice) {
    const struct {
        const char* what;
        std::vector<std::string> more;
        std::string warning;  // empty: no warning at all
    } cases[] = {
        {"a text key", {"Mark=80S"}, ""},
        {"a number with a unit", {"Y=20mm"}, "value '20mm' of Y is not a number; the plug-in reads 20"},
        {"a key set aside", {"ZZ=40"}, "key 'Z' is ignored because ZZ is set; testbox reads Z from 'ZZ'"},
        {"an alternate", {"L=5", "l=2"}, "key 'l' is ignored because L is set; testbox reads l from 'll'"},
        {"a key twice", {"X=12"}, "key 'X' is given 2 times; the last value '12' is used"},
        {"a class twice", {"--class", "2"}, "attribute 'ClassType' is given 2 times; the last value '2' is used"},
        {"an attribute typo", {"--attr", "ad_lidd=1"}, "attribute 'ad_lidd' is not read by testbox"},
        {"a known attribute", {"--attr", "ad_lid=1"}, ""},
        {"an attribute word", {"ad_lid=1"}, ""},
        {"a key not read", {"Q=1"}, "key 'Q' is not used by testbox"},
    };
    for (const auto& c : cases) {
        const Result r = Kelvara(Box("1", c.more));
        EXPECT_EQ(r.code, 0) << c.what << r.err;
        // An empty warning means the word "warning" must not appear anywhere on standard error.
        if (c.warning.empty())
            EXPECT_FALSE(Has(r.err, "warning")) << c.what << "\n" << r.err;
        else
            EXPECT_TRUE(Has(r.err, "kelvara: warning: " + c.warning + "\n")) << c.what << "\n" << r.err;
    }
}

TEST(KelvaraCommand, BuildWritesTheFileAndReportsEachBody) {
    const fs::path dir = Scratch("report");
    // Class 2 builds two boxes of 10 by 20 by 30 each; the second lies at x 20 to 30.
    const Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "2", "X=10", "Y=20", "Z=30",
                          "--order", "BOX-1", "--color", "255,128,0", "-o", "box.step", "--report"},
                         {}, dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::file_size(dir / "box.step") > 0);
    EXPECT_TRUE(Has(r.err, "wrote " + (dir / "box.step").string() + " (2 bodies)")) << r.err;
    EXPECT_TRUE(Has(r.out, "\"messages\": []")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"errors\": []")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"warnings\": []")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"position\": [1, 2, 3]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"file\": \"" + (dir / "box.step").string() + "\"")) << r.out;
    // The colour 255,128,0 is reported as fractions: 128/255 = 0.5019607843. The volume is 6000
    // and the surface area is 2200.
    EXPECT_TRUE(Has(r.out,
                    "{\"name\": \"BOX-1_1\", \"colour\": [1, 0.5019607843, 0], \"volume\": 6000, "
                    "\"surface_area\": 2200, \"box\": {\"min\": [0, 0, 0], \"max\": [10, 20, 30]}, "
                    "\"valid_closed_solid\": true}"))
        << r.out;
    EXPECT_TRUE(Has(r.out, "{\"name\": \"BOX-1_2\", \"colour\": [1, 0.5019607843, 0], \"volume\": 6000, "
                           "\"surface_area\": 2200, \"box\": {\"min\": [20, 0, 0], \"max\": [30, 20, 30]}"))
        << r.out;
}

TEST(KelvaraCommand, ReportEchoesInputsAndSortsMessages) {
    Result r = Kelvara(Box("6", {"--order", "B-6", "Q=1", "--report", "--no-engrave"}));
    EXPECT_EQ(r.code, 4);
    EXPECT_TRUE(Has(r.out, "\"errors\": [\"Error in api_kvz_solid_cylinder:base radius must be greater "
                           "than zero\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"notices\": []")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"warnings\": [\"key 'Q' is not used by testbox\"]")) << r.out;
    // Dimensions keep the order they were given: X, Y, Z from Box, then Order, then Q. The
    // attributes carry the class and the default colour 180.
    EXPECT_TRUE(Has(r.out, "\"inputs\": {\"dimensions\": [[\"X\", \"10\"], [\"Y\", \"20\"], [\"Z\", \"30\"], "
                           "[\"Order\", \"B-6\"], [\"Q\", \"1\"]], \"attributes\": [[\"ClassType\", \"6\"], "
                           "[\"ad_ColorR\", \"180\"], [\"ad_ColorG\", \"180\"], [\"ad_ColorB\", \"180\"]], "
                           "\"root\": \"" + fs::path(KELVARA_SAMPLE_ROOT).lexically_normal().string() +
                           "\", \"engrave\": false}")) << r.out;
    // The default grey; colour attributes sent win over it.
    EXPECT_TRUE(Has(r.out, "\"colour\": [0.7058823529, 0.7058823529, 0.7058823529]")) << r.out;

    // Sending only ad_ColorR=255 gives [1, 0, 0]: the default grey is not kept for green and blue.
    r = Kelvara(Box("7", {"--report", "--attr", "ad_ColorR=255"}));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.out, "\"messages\": [\"SC<--->BOX\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"errors\": []")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"notices\": [\"SC<--->BOX\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"colour\": [1, 0, 0]")) << r.out;

    // A plug-in that throws gets its message listed under both messages and errors. No model is
    // made, and the exit code is 3.
    r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "4", "--report"});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(Has(r.out, "\"messages\": [\"Error in Build:the box fell over\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"errors\": [\"Error in Build:the box fell over\"]")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"model\": false")) << r.out;
}

TEST(KelvaraCommand, CatalogRowsAndParameterFiles) {
    const fs::path dir = Scratch("inputs");
    // A comment, a blank line, surrounding spaces and a CRLF line must all be tolerated. Order
    // keeps its inner space, giving the name "BOX 7_1".
    WriteText(dir / "box.params",
              "# a box of the test plug-in\n"
              "ClassType=1\n"
              "\n"
              "  Order = BOX 7  \r\n"
              "X=10\nY=20\nZ=30\nad_lid=1\n");
    const std::string expected = "{\"name\": \"BOX 7_1\", \"colour\": [0.7058823529, 0.7058823529, "
                                 "0.7058823529], \"volume\": 6000";
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string name;
    } cases[] = {
        {"tab-separated row", {"--row", "1\tBOX\tBOX-7\tX=10 Y=20 Z=30 ad_lid=1\n"}, "BOX-7_1"},
        {"space-separated row", {"--row", "1 BOX BOX-7  X=10 Y=20 Z=30 ad_lid=1"}, "BOX-7_1"},
        {"row and an override", {"--row", "1\tBOX\tBOX-7\tX=10 Y=20 Z=3", "Z=30"}, "BOX-7_1"},
        {"parameter file", {"--params", "box.params"}, "BOX 7_1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"build", TESTBOX_LIBRARY, "--report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Kelvara(args, {}, dir);
        EXPECT_EQ(r.code, 0) << c.what << "\n" << r.err;
        EXPECT_TRUE(Has(r.out, "{\"name\": \"" + c.name + "\", \"colour\": [0.7058823529, 0.7058823529, "
                               "0.7058823529], \"volume\": 6000")) << c.what << "\n" << r.out;
        // The override row sends no ad_lid, so it is exempt from this check.
        EXPECT_TRUE(Has(r.out, "[\"ad_lid\", \"1\"]") || std::string(c.what) == "row and an override")
            << c.what << "\n" << r.out;
        // ad_lid is an attribute the test plug-in reads, so it must never be warned about.
        EXPECT_FALSE(Has(r.err, "ad_lid")) << c.what << "\n" << r.err;
    }
}

TEST(KelvaraCommand, CatalogRowOfTheGateBushingPluginBuilds) {
    std::ifstream catalog(std::string(KELVARA_CATALOG_DIR) + "/morvath.tsv");
    std::string row;
    // Skips blank and comment lines, leaving the first catalog row in row.
    while (std::getline(catalog, row) && (row.empty() || row[0] == '#')) {
    }
    ASSERT_EQ(row.rfind("1\tBHGQ\tBHGQ10-30\tad_front_type=1", 0), 0u) << row;
    const Result r = Kelvara({"build", "morvath", "--row", row, "--report", "--no-engrave"},
                             {"KELVARA_PLUGIN_PATH=" + fs::path(MORVATH_LIBRARY).parent_path().string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // No warning: the ad_ words went as attributes.
    EXPECT_EQ(r.err, "kelvara: built 1 body; nothing written (no -o)\n");
    EXPECT_TRUE(Has(r.out, "\"name\": \"BHGQ10-30_1\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"valid_closed_solid\": true")) << r.out;
    EXPECT_TRUE(Has(r.out, "[\"ad_front_type\", \"1\"], [\"ad_inner_type\", \"1\"]")) << r.out;

    // An ordered change sets its dimension aside, and the warning says so.
    const Result changed = Kelvara({"build", "morvath", "--row", row, "T=5", "TC=7", "ad_front_typ=1"},
                                   {"KELVARA_PLUGIN_PATH=" + fs::path(MORVATH_LIBRARY).parent_path().string()});
    EXPECT_TRUE(Has(changed.err, "warning: key 'T' is ignored because TC is set; morvath reads T from 'TC'\n"))
        << changed.err;
    EXPECT_TRUE(Has(changed.err, "warning: attribute 'ad_front_typ' is not read by morvath\n")) << changed.err;
}

TEST(KelvaraCommand, EngravingSwitchForOneBuild) {
    const fs::path root = Scratch("root");
    fs::create_directories(root / "HOOPS_Ctrl");
    // The install root's setting turns engraving on. Class 8 reports whether engraving is on and
    // then exits 3.
    const std::string settings = "[Setting]\r\nPartNumber=1\r\n";
    WriteText(root / "HOOPS_Ctrl" / "setting.ini", settings);
    const struct {
        std::vector<std::string> more;
        std::vector<std::string> env;
        std::string says;
    } cases[] = {
        {{}, {}, "engraved"},
        {{"--no-engrave"}, {}, "not engraved"},
        {{"--engrave"}, {"KELVARA_PART_NUMBER=0"}, "engraved"},
        {{"--no-engrave"}, {"KELVARA_PART_NUMBER=1"}, "not engraved"},
        {{}, {"KELVARA_PART_NUMBER=0"}, "not engraved"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"build", TESTBOX_LIBRARY, "--class", "8", "--root", root.string()};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const Result r = Kelvara(args, c.env);
        EXPECT_EQ(r.code, 3);
        // The report may be the first line of standard error or any later whole line.
        EXPECT_TRUE(Has(r.err, "\n" + c.says + "\n") || r.err.rfind(c.says + "\n", 0) == 0) << r.err;
    }
    WriteText(root / "HOOPS_Ctrl" / "setting.ini", "[Setting]\nPartNumber=0\n");
    // --engrave overrides PartNumber=0 for this build without rewriting the settings file.
    const Result on = Kelvara({"build", TESTBOX_LIBRARY, "--class", "8", "--root", root.string(), "--engrave"});
    EXPECT_EQ(on.err.rfind("engraved\n", 0), 0u) << on.err;
    EXPECT_EQ(ReadAll(root / "HOOPS_Ctrl" / "setting.ini"), "[Setting]\nPartNumber=0\n");  // untouched
}

TEST(KelvaraCommand, FormatsByExtension) {
    // The format comes from the extension, matched regardless of letter case. Each pass also
    // checks that no temporary file is left beside the output.
    for (const std::string name : {"box.STEP", "box.stp", "box.glb", "box.stl"}) {
        const fs::path dir = Scratch("formats");
        const Result r = Kelvara(Box("1", {"-o", name}), {}, dir);
        EXPECT_EQ(r.code, 0) << name << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(fs::exists(dir / name) && fs::file_size(dir / name) > 0) << name;
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{name});  // no temporary file left
    }
}

TEST(KelvaraCommand, ModelToStandardOutput) {
    const fs::path dir = Scratch("stdout");
    fs::create_directories(dir / "tmp");
    // TMPDIR points at a folder that must be empty at the end, so anything the program stages
    // there is cleaned up.
    const std::vector<std::string> env{"TMPDIR=" + (dir / "tmp").string()};
    Result r = Kelvara(Box("1", {"-o", "-"}), env, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_TRUE(Has(r.err, "wrote the model to standard output (1 body)")) << r.err;

    // Binary STL of a box: 80 bytes of header, a count, 12 triangles of 50 bytes.
    r = Kelvara(Box("1", {"-o", "-", "--format", "stl"}), env, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    // 84 bytes of header and triangle count, plus 12 triangles of 50 bytes each, gives 684 bytes.
    EXPECT_EQ(r.out.size(), 84u + 12u * 50u);
    r = Kelvara(Box("1", {"--output=-", "--format=glb"}), env, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("glTF", 0), 0u);
    r = Kelvara(Box("6", {"-o", "-"}), env, dir);
    EXPECT_EQ(r.code, 4);  // written, with the error on standard error
    EXPECT_EQ(r.out.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_TRUE(FilesIn(dir / "tmp").empty());
    // Only the tmp folder remains; the capture files are left out.
    EXPECT_TRUE(FilesIn(dir).size() == 1);  // tmp itself
}

TEST(KelvaraCommand, OutputFolderCheckedBeforeBuilding) {
    const fs::path dir = Scratch("folder");
    WriteText(dir / "plain-file", "x");
    fs::create_directories(dir / "box.step");
    const struct {
        std::string output, reason;
    } cases[] = {
        {"/nonexistent-folder/box.step", "No such file or directory"},
        {"plain-file/box.step", "Not a directory"},
        {"box.step", "Is a directory"},
    };
    for (const auto& c : cases) {
        // Class 5 would print the install root: the plug-in is never called.
        const Result r = Kelvara({"build", TESTBOX_LIBRARY, "--class", "5", "-o", c.output}, {}, dir);
        EXPECT_EQ(r.code, 1) << c.output;
        // Standard error holds only this line, so class 5's root line never appeared and the
        // plug-in was not called.
        EXPECT_EQ(r.err, "kelvara: cannot write " + c.output + ": " + c.reason + "\n");
    }
}

TEST(KelvaraCommand, FileThatCannotBeWrittenLeavesNothingBehind) {
    for (const std::string name : {"box.step", "box.glb", "box.stl"}) {
        const fs::path dir = Scratch("full");
        // Every file beyond 300 bytes fails to grow, as on a full disk.
        const Result r = Kelvara(Box("1", {"-o", name}), {}, dir, 300);
        EXPECT_EQ(r.code, 1) << name << r.err;
        EXPECT_EQ(r.err, "kelvara: cannot write " + name + ": File too large\n") << name;
        // Any partly written file must be removed; on failure the first name left over is printed.
        EXPECT_TRUE(FilesIn(dir).empty()) << name << ": " << (FilesIn(dir).empty() ? "" : FilesIn(dir)[0]);
    }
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
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_TRUE(Has(r.err, "root=" + c.expected + "\n")) << c.what << "\n" << r.err;
    }
    const fs::path dir = Scratch("relative-root");
    fs::create_directories(dir / "inst");
    const Result rel = Kelvara({"build", TESTBOX_LIBRARY, "--class", "5", "--root", "inst"}, {}, dir);
    // A relative root is resolved against the folder kelvara runs in.
    EXPECT_EQ(rel.err, "root=" + (dir / "inst").string() + "\n");
}

TEST(KelvaraCommand, PluginFoundByNameOnItsSearchPath) {
    // The search path holds a missing folder, an empty entry and a relative entry before the real
    // folder, and the lookup must still succeed.
    const std::string path = "KELVARA_PLUGIN_PATH=/nonexistent::relative/plugins:" + fs::path(TESTBOX_LIBRARY).parent_path().string();
    Result r = Kelvara({"classes", "testbox"}, {path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 12);  // one line per class of the test plug-in
    r = Kelvara({"build", "testbox", "--class", "1", "X=1", "Y=1", "Z=1", "L=5", "l=2"}, {path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "key 'l' is ignored because L is set; testbox reads l from 'll'")) << r.err;
    EXPECT_EQ(Kelvara({"build", "testbox", "--class", "1"}).code, 1);  // not found without the path
    EXPECT_EQ(Kelvara({"classes", "testbox"}).code, 1);

    // A relative folder on the path would depend on where kelvara runs: skipped.
    const fs::path dir = Scratch("relative");
    // The symlink makes "plugins" valid from dir, yet lookup must still fail, because relative
    // entries are skipped.
    fs::create_directory_symlink(fs::path(TESTBOX_LIBRARY).parent_path(), dir / "plugins");
    EXPECT_EQ(Kelvara({"classes", "testbox"}, {"KELVARA_PLUGIN_PATH=plugins"}, dir).code, 1);
}
