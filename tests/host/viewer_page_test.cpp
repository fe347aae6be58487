// The viewer page and the developer hooks through the kelvara program:
// `kelvara preview` on a library with a test file, the page's embedded data
// (which host texts cannot break out of), and pages drawn by headless Chromium
// whose status must match the build report. Screenshots stay in the build
// folder (tests/host/screens) for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/mini_json.h"

namespace fs = std::filesystem;

namespace {

// code stays -1 unless the shell exited normally.
struct Result {
    int code = -1;
    std::string out, err;
};

// A file that cannot be opened yields an empty string, because nothing is streamed into s.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// This is POSIX single quoting: each embedded quote closes the string, adds an escaped quote and
// reopens it. For example, it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The folder is wiped and recreated so each test starts empty, and files left by an earlier run
// cannot satisfy its checks.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::path(VIEWER_TEST_TMP) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs a shell command line in dir, the developer folder being dir.
Result Shell(const std::string& command, const fs::path& dir) {
    // The assignment prefix sets Kelvara_Dev_Path for this one command only. Output goes to
    // stdout.txt and stderr.txt in dir, and each call overwrites the previous ones.
    const std::string line = "cd " + Quote(dir.string()) + " && Kelvara_Dev_Path=" + Quote(dir.string()) +
                             " " + command + " >stdout.txt 2>stderr.txt";
    const int status = std::system(line.c_str());
    Result r;
    // std::system returns a wait status here. A command killed by a signal is not WIFEXITED and is
    // reported as -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(dir / "stdout.txt");
    r.err = ReadAll(dir / "stderr.txt");
    return r;
}

Result Kelvara(const std::vector<std::string>& args, const fs::path& dir) {
    std::string line = Quote(KELVARA_BIN);
    for (const auto& a : args) line += " " + Quote(a);
    // The install-root variable is set to the sample root on every run, which is what testbox
    // class 5 reports back.
    return Shell("Corvane_Path_TRV=" + Quote(KELVARA_SAMPLE_ROOT) + " " + line, dir);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Each search restarts one character after the last hit, so overlaps count: "aa" occurs twice
    // in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The close is searched only after the first open. A missing open or close both give an empty
// string, which looks the same as empty content.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t a = text.find(open);
    if (a == std::string::npos) return {};
    const size_t b = text.find(close, a + open.size());
    return b == std::string::npos ? std::string() : text.substr(a + open.size(), b - a - open.size());
}

// Characters outside the alphabet are skipped, including '=' padding and line breaks. The zero
// check is needed because strchr would find the terminator for '\0'. A byte comes out whenever
// eight bits have gathered, so "TWFu" gives three bytes.
std::string Base64Decode(const std::string& in) {
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (char c : in) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = c ? std::strchr(digits, c) : nullptr;
        if (!at) continue;
        value = (value << 6) | static_cast<unsigned>(at - digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return out;
}

// This is the library and box size shared by the builds below: a 10 by 20 by 30 box.
const std::vector<std::string> kBox = {TESTBOX_LIBRARY, "X=10", "Y=20", "Z=30"};

// a is taken by value, so the callers' vectors are never changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PreviewCommand, MorvathWritesBothScenesAndSaysWhenItsTestFileIsMissing) {
    const fs::path dir = Scratch("preview");
    Result r = Kelvara({"preview", MORVATH_LIBRARY}, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    // The test file is missing on the first run, so the library's open error must appear as a
    // message box while the command still exits 0.
    EXPECT_TRUE(Has(r.out, "message box: C:\\ACIS_Test\\Morvath.txtopen error!")) << r.out;
    EXPECT_TRUE(Has(r.out, "wrote " + (dir / "C/local.glb").string())) << r.out;
    EXPECT_TRUE(Has(r.out, "wrote " + (dir / "C/part.glb").string())) << r.out;
    // A binary glTF starts with the four magic bytes glTF.
    EXPECT_EQ(ReadAll(dir / "C/local.glb").substr(0, 4), "glTF");

    // The drive folder the first run made, the others in any letter case.
    fs::create_directories(dir / "C/acis_test");
    std::ofstream(dir / "C/acis_test/morvath.TXT") << "c\r\n2\r\nt\r\nKV-BHGZ\r\nn\r\n1\r\nms_D\r\n8\r\n";
    r = Kelvara({"preview", MORVATH_LIBRARY}, dir);
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(Has(r.out, "message box:")) << r.out;
}

TEST(ViewerPage, HostTextsCannotLeaveTheDataScript) {
    const fs::path dir = Scratch("escape");
    // The order holds a closing script tag, a new script, a comment opener and an ampersand, and
    // each of these could break out of an inline script.
    const std::string order = "</script><script>alert(1)</script><!--&";
    const Result r = Kelvara(Join({"build"}, Join(kBox, {"--class", "1", "--order", order, "-o", "p.html"})), dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string page = ReadAll(dir / "p.html");
    // The data, the three scripts of the library and the viewer's own.
    EXPECT_EQ(Count(page, "</script>"), 5);
    EXPECT_FALSE(Has(page, "<script>alert"));
    bool ok = false;
    const mini_json::Value data =
        mini_json::Parse(Between(page, "<script type=\"application/json\" id=\"kv-data\">", "</script>"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(data["title"].s, order);
    const std::string glb = Base64Decode(data["glb"].s);
    ASSERT_GE(glb.size(), 12u);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    // Bytes 8 to 11 of a GLB header hold the file's total length, little-endian. Only the low
    // three bytes are read, which is enough below 16 MiB.
    EXPECT_EQ(static_cast<unsigned char>(glb[8]) | static_cast<unsigned char>(glb[9]) << 8 |
                  static_cast<unsigned char>(glb[10]) << 16,
              glb.size());
    // Class 1 builds one body, so the embedded report must list exactly one.
    EXPECT_EQ(data["report"]["bodies"].size(), 1u);
}

TEST(ViewerPage, ViewRefusesAFileThatIsNotBinaryGltf) {
    const fs::path dir = Scratch("not-glb");
    // The file is JSON glTF, not binary. view must fail with exit code 1 and write no page.
    std::ofstream(dir / "x.glb") << "{\"asset\":{}}";
    const Result r = Kelvara({"view", "x.glb", "-o", "x.html"}, dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(Has(r.err, "not a binary glTF")) << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.html"));
}

// --- pages drawn by headless Chromium -------------------------------------

std::string Chromium() {
    // command -v tries both common names. When neither is found the result is empty and the
    // drawn-page tests skip.
    for (const char* name : {"chromium", "chromium-browser"}) {
        const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return name;
    }
    return {};
}

// &amp; is replaced last, so an escaped entity such as &amp;lt; ends as &lt; rather than <.
std::string Unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& e : entities)
        for (size_t at; (at = s.find(e.first)) != std::string::npos;) s.replace(at, std::strlen(e.first), e.second);
    return s;
}

struct PageCase {
    const char* name;
    // Writes page.html in dir and returns the build report (empty: none).
    std::string (*make)(const fs::path& dir);
};

// --report makes build print its report on stdout, and that report is what this returns.
std::string BuildPage(const fs::path& dir, const std::vector<std::string>& build) {
    const Result r = Kelvara(Join({"build"}, Join(build, {"-o", "page.html", "--report"})), dir);
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
}

const PageCase kPages[] = {
    {"OneBody",
     [](const fs::path& dir) {
         return BuildPage(dir, {OSTRAVE_LIBRARY, "--class", "13", "--type", "DRUMO", "--order",
                                "DRUMO8-40-35", "D=8", "T=20", "S=10", "L=80", "N=9", "A=15", "ll=40",
                                "F=30", "W=35", "H=12", "d1=14", "tt=4", "t1=8.6", "C=2"});
     }},
    {"BodiesInThreeColours",
     [](const fs::path& dir) {
         // Class 9 gives three bodies: the sent green, then red and blue. The order starts with a
         // script tag, so the page title is escaped too.
         return BuildPage(dir, Join(kBox, {"--class", "9", "--order", "<script>KV-3", "--color", "0,160,0"}));
     }},
    {"FromView",
     [](const fs::path& dir) {
         // The report comes from the build, while the page comes from view on the GLB that build
         // wrote. Both must describe the same two bodies.
         const Result r = Kelvara(Join({"build"}, Join(kBox, {"--class", "2", "-o", "part.glb", "--report"})), dir);
         EXPECT_EQ(r.code, 0) << r.err;
         EXPECT_EQ(Kelvara({"view", "part.glb", "-o", "page.html"}, dir).code, 0);
         return r.out;
     }},
    {"EmptyScene",
     [](const fs::path& dir) {
         // preview writes C/local.glb. Returning an empty report sends the test down its
         // empty-scene branch.
         EXPECT_EQ(Kelvara({"preview", MORVATH_LIBRARY}, dir).code, 0);
         EXPECT_EQ(Kelvara({"view", "C/local.glb", "-o", "page.html"}, dir).code, 0);
         return std::string();
     }},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class DrawnPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(DrawnPage, StatusMatchesTheReport) {
    const std::string chromium = Chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh all)";
    const fs::path dir = Scratch(std::string("page-") + GetParam().name);
    const std::string reportText = GetParam().make(dir);
    ASSERT_TRUE(fs::exists(dir / "page.html"));

    // Screenshots go beside the scratch folders. Scratch never wipes them, so they stay for a
    // person to look at.
    const fs::path screens = fs::path(VIEWER_TEST_TMP) / "../screens";
    fs::create_directories(screens);
    // timeout kills a browser that hangs after 120 seconds. The virtual-time budget lets the
    // page's scripts finish before the DOM is dumped.
    const std::string browser = "timeout 120 " + chromium +
                                " --headless --no-sandbox --window-size=1000,700"
                                " --virtual-time-budget=10000 --user-data-dir=" +
                                Quote((dir / "profile").string()) + " ";
    const std::string url = Quote("file://" + fs::absolute(dir / "page.html").string());
    ASSERT_EQ(Shell(browser + "--dump-dom " + url, dir).code, 0);
    // The DOM must be read now, because the screenshot run below overwrites stdout.txt.
    const std::string dom = ReadAll(dir / "stdout.txt");
    // The screenshot's exit status is not checked, so a failed screenshot does not fail the test.
    Shell(browser + "--screenshot=" + Quote(fs::absolute(screens).string() + "/" + GetParam().name + ".png") +
              " " + url,
          dir);

    bool ok = false;
    // The page writes its status as JSON inside a pre element. The dumped DOM HTML-escapes it, so
    // it is unescaped before parsing.
    const mini_json::Value status = mini_json::Parse(Unescape(Between(dom, "<pre id=\"kv-status\">", "</pre>")), ok);
    ASSERT_TRUE(ok) << dom.substr(0, 2000);
    ASSERT_TRUE(status["done"].b);
    EXPECT_TRUE(status["error"].isNull()) << status["error"].s;

    if (reportText.empty()) {
        EXPECT_EQ(status["meshes"].n, 0);
        EXPECT_EQ(status["bodies"].size(), 0u);
        EXPECT_TRUE(Has(dom, "<div id=\"note\">The scene is empty")) << "the note is hidden";
        return;
    }
    const mini_json::Value report = mini_json::Parse(reportText, ok);
    ASSERT_TRUE(ok) << reportText;
    const mini_json::Value& bodies = report["bodies"];
    ASSERT_GT(bodies.size(), 0u);
    ASSERT_EQ(status["bodies"].size(), bodies.size());
    // The bounds start at extreme values so the first body sets them. The result is the box around
    // all the bodies in the report.
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (size_t i = 0; i < bodies.size(); ++i) {
        const auto& want = bodies[i];
        const auto& got = status["bodies"][i];
        EXPECT_EQ(got["name"].s, want["name"].s);
        // Colour components may differ by 0.01 at most.
        for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got["colour"][c].n, want["colour"][c].n, 0.01) << want["name"].s;
        for (size_t k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], want["box"]["min"][k].n);
            hi[k] = std::max(hi[k], want["box"]["max"][k].n);
        }
    }
    for (size_t k = 0; k < 3; ++k) {
        // The tolerance is 1% of each axis' extent. Class 2 with X=10 spans x 0..30, so x may be
        // off by 0.3 and y, spanning 0..20, by 0.2.
        const double tolerance = 0.01 * (hi[k] - lo[k]);
        EXPECT_NEAR(status["box"]["min"][k].n, lo[k], tolerance) << "axis " << k;
        EXPECT_NEAR(status["box"]["max"][k].n, hi[k], tolerance) << "axis " << k;
    }
    // Drawn as triangles: at least a box's twelve per body.
    EXPECT_GE(status["meshes"].n, bodies.size());
    // For example, three bodies need at least 36 triangles.
    EXPECT_GE(status["triangles"].n, 12.0 * bodies.size());
    // The camera sees the part, and the part does not fill the whole view.
    EXPECT_GT(status["coverage"].n, 0.05);
    EXPECT_LT(status["coverage"].n, 0.80);
}

// The name function uses each case's name, so results read
// Pages/DrawnPage.StatusMatchesTheReport/OneBody.
INSTANTIATE_TEST_SUITE_P(Pages, DrawnPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
