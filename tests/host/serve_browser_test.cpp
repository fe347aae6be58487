// The configurator page in headless Chromium, driven through chromedriver:
// choose a class, change a size and see the part change, download its STEP
// file, and a bad value answered next to its field.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../support/mini_json.h"
#include "serve_server.h"

namespace {

namespace fs = std::filesystem;

// Wraps s in double quotes and puts a backslash before each quote or backslash inside it, so
// paths, URLs and scripts can sit in a JSON string. For example, a"b becomes "a\"b". Only these
// two characters are escaped.
std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// A chromedriver process and one browser session of it.
class Browser {
public:
    // Forks chromedriver, then polls its /status up to 100 times, 100 ms apart, which is about 10
    // s. After that it asks for one headless Chromium session that saves downloads into downloads
    // without a prompt. It returns false when no session id comes back, with why holding the
    // driver's last raw answer.
    bool Start(const fs::path& profile, const fs::path& downloads, std::string& why) {
        // Taking the pid modulo 1000 spreads concurrent test processes over different ports. For
        // example, pid 12345 gives 9515 + 345 = 9860.
        port_ = 9515 + static_cast<int>(getpid() % 1000);
        pid_ = fork();
        if (pid_ == 0) {
            const std::string port = "--port=" + std::to_string(port_);
            // This runs only in the child. The driver's stdout goes to /dev/null, and if exec
            // fails the child exits with 127 instead of running on as a second copy of the test.
            freopen("/dev/null", "w", stdout);
            execlp("chromedriver", "chromedriver", port.c_str(), (char*)nullptr);
            _exit(127);
        }
        // Getting no 200 within the loop is not a failure here. The session request below then
        // gets no session id, and Start reports that through why.
        httplib::Client c("127.0.0.1", port_);
        for (int i = 0; i < 100; ++i) {
            auto r = c.Get("/status");
            if (r && r->status == 200) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // These are WebDriver new-session capabilities. The profile path is spliced in as it is,
        // while the download directory goes through Quoted.
        const std::string caps =
            "{\"capabilities\": {\"alwaysMatch\": {\"browserName\": \"chrome\", \"goog:chromeOptions\": {"
            "\"binary\": \"/usr/bin/chromium\", \"args\": [\"--headless\", \"--no-sandbox\", "
            "\"--window-size=1200,800\", \"--user-data-dir=" + profile.string() + "\"], "
            "\"prefs\": {\"download.default_directory\": " + Quoted(downloads.string()) +
            ", \"download.prompt_for_download\": false}}}}}";
        const mini_json::Value v = Call("POST", "/session", caps);
        // Start and the destructor both treat an empty session id as having no session.
        session_ = v["value"]["sessionId"].s;
        if (session_.empty()) why = "no browser session: " + last_;
        return !session_.empty();
    }
    // The session is deleted first, because that request goes through the driver. Only then is the
    // driver sent SIGTERM and reaped, so no zombie is left behind.
    ~Browser() {
        if (!session_.empty()) Call("DELETE", "/session/" + session_, "");
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The driver's answer is ignored. Callers wait for page state with WaitFor instead.
    void Open(const std::string& url) { Call("POST", Path("/url"), "{\"url\": " + Quoted(url) + "}"); }
    // Runs script (a function body) in the page; its return value.
    mini_json::Value Run(const std::string& script) {
        // The driver wraps the script's result under "value"; this strips that wrapper.
        return Call("POST", Path("/execute/sync"), "{\"script\": " + Quoted(script) + ", \"args\": []}")["value"];
    }
    // Waits until script returns true; false after 60 s.
    bool WaitFor(const std::string& script) {
        // 600 tries 100 ms apart give the 60 s. Each try also costs a script round trip, so the
        // real time can be longer. Only a JSON true counts as success.
        for (int i = 0; i < 600; ++i) {
            if (Run(script).b) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Saves what the browser shows as a PNG file.
    void Screenshot(const fs::path& file) {
        // This uses its own client rather than Call, so last_ keeps the previous answer. The PNG
        // arrives base64-encoded under "value". A failed request writes whatever the decoder makes
        // of an empty or missing value.
        httplib::Client c("127.0.0.1", port_);
        auto r = c.Get(Path("/screenshot").c_str());
        bool ok = false;
        const mini_json::Value v = mini_json::Parse(r ? r->body : "", ok);
        std::ofstream(file, std::ios::binary) << Base64Decode(v["value"].s);
    }

private:
    // Each alphabet character adds 6 bits, and a byte is emitted whenever 8 or more bits are
    // pending. Characters outside the alphabet, such as '=' or line breaks, are skipped. For
    // example, "TWE=" gives T=19 and W=22, so the first byte is (19<<6|22)>>4 = 77, which is 'M'.
    // Adding E=4 then yields 97, which is 'a', so the result is "Ma".
    static std::string Base64Decode(const std::string& in) {
        std::string out;
        int bits = 0, value = 0;
        for (char ch : in) {
            const char* at = std::strchr(kAlphabet, ch);
            // strchr also finds the terminating NUL of the alphabet, so a zero byte must be
            // excluded explicitly.
            if (!ch || !at) continue;
            value = value << 6 | static_cast<int>(at - kAlphabet);
            if ((bits += 6) >= 8) out += static_cast<char>(value >> (bits -= 8) & 0xff);
        }
        return out;
    }
    static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // This is only meaningful after Start has obtained a session.
    std::string Path(const std::string& p) const { return "/session/" + session_ + p; }
    // Sends a POST with a JSON body, or a DELETE for any other method. The raw body, or "no
    // answer", is kept in last_ for error messages. The body is parsed without checking the parse
    // flag.
    mini_json::Value Call(const std::string& method, const std::string& path, const std::string& body) {
        httplib::Client c("127.0.0.1", port_);
        // The read timeout is long so that a slow browser start or script is not cut off
        // mid-request.
        c.set_read_timeout(120, 0);
        auto r = method == "POST" ? c.Post(path.c_str(), body, "application/json") : c.Delete(path.c_str());
        last_ = r ? r->body : "no answer";
        bool ok = false;
        return mini_json::Parse(last_, ok);
    }
    pid_t pid_ = 0;
    int port_ = 0;
    std::string session_, last_;
};

// Chooses the plug-in and class on the page; true once the class's form is shown.
bool Choose(Browser& b, const std::string& plugin, const std::string& cls) {
    // The form's data-loaded holds "plugin/class". After the plug-in switch, the wait accepts
    // whichever class the page selected itself. The class is then switched, and the second wait
    // needs the exact pair, for example 'testbox/1'.
    const std::string loaded = "return document.getElementById('form').dataset.loaded === '";
    // Setting value alone fires no handler, so a change event is dispatched by hand.
    b.Run("var p = document.getElementById('plugin'); p.value = '" + plugin + "'; p.dispatchEvent(new Event('change'));");
    if (!b.WaitFor(loaded + plugin + "/' + document.getElementById('class').value;")) return false;
    b.Run("var c = document.getElementById('class'); c.value = '" + cls + "'; c.dispatchEvent(new Event('change'));");
    return b.WaitFor(loaded + plugin + "/" + cls + "';");
}
// Builds a script that sets the input with id f-<field>, for example f-k.X. It dispatches no
// event.
std::string SetField(const std::string& field, const std::string& value) {
    return "document.getElementById('f-" + field + "').value = '" + value + "';";
}
// data-ok is cleared before the click, so kBuilt turns true only once this build has set it again,
// not because of an earlier result.
const char kBuild[] =
    "document.getElementById('state').dataset.ok = ''; document.getElementById('build').click();";
// Any non-empty value counts as built, including "false" after a refused build.
const char kBuilt[] = "return document.getElementById('state').dataset.ok !== '';";
const char kBox[] = "return document.getElementById('box').textContent;";
// The viewer's status once it has drawn, as text ('' until then).
const char kViewStatus[] =
    "var f = document.getElementById('view'); var d = f.contentDocument;"
    "var s = d && d.getElementById('kv-status'); if (!s || !s.textContent) return '';"
    "var v = JSON.parse(s.textContent); return v.done ? s.textContent : '';";

// Each test gets a fresh directory named after it, the server with both plug-in directories and a
// 60 s build timeout, and a browser on the page. The server starts first because the page URL
// needs its port. Members are destroyed in reverse order, so the browser goes before the server.
class ServePage : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v chromedriver >/dev/null 2>&1 && command -v chromium >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "chromium and chromium-driver are not installed (scripts/install-deps.sh main)";
        // Clearing the directory first means an earlier run's download cannot satisfy the STEP
        // wait.
        dir_ = fs::path(SERVE_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "downloads");
        // This is a colon-separated list of the two plug-in library directories.
        const std::string path = fs::path(TESTBOX_LIBRARY).parent_path().string() + ":" +
                                 fs::path(OSTRAVE_LIBRARY).parent_path().string();
        ASSERT_TRUE(server_.Start(path, 60));
        std::string why;
        ASSERT_TRUE(browser_.Start(dir_ / "profile", fs::absolute(dir_ / "downloads"), why)) << why;
        browser_.Open(server_.url() + "/");
        // Tests choose a plug-in only after this list holds more than one option.
        ASSERT_TRUE(browser_.WaitFor("return document.getElementById('plugin').options.length > 1;"));
    }
    fs::path dir_;
    ServeProcess server_;
    Browser browser_;
};

// Builds testbox class 1 twice, with X set to 10 and then 45.5. It checks the text, the viewer's
// box width and a screenshot, then downloads and inspects the STEP file.
TEST_F(ServePage, AChangedSizeChangesThePartAndItsStepFileDownloads) {
    ASSERT_TRUE(Choose(browser_, "testbox", "1"));
    EXPECT_EQ(browser_.Run("return document.getElementById('f-k.Y').value;").s, "20");  // the schema's example

    browser_.Run(SetField("k.X", "10") + kBuild);
    ASSERT_TRUE(browser_.WaitFor(kBuilt));
    EXPECT_EQ(browser_.Run(kBox).s, "Box 10 x 20 x 30 mm");
    // This first wait only needs the viewer to have drawn once. The later wait demands a width of
    // 45.5, so a drawing left over from X=10 cannot pass.
    ASSERT_TRUE(browser_.WaitFor(std::string("var t = (function () {") + kViewStatus + "})(); return t !== '';"));

    browser_.Run(SetField("k.X", "45.5") + kBuild);
    ASSERT_TRUE(browser_.WaitFor(kBuilt));
    EXPECT_EQ(browser_.Run(kBox).s, "Box 45.5 x 20 x 30 mm");
    EXPECT_EQ(browser_.Run("return document.getElementById('state').textContent;").s, "Built: 1 body");
    // The viewer shows the new part: its box in millimetres.
    ASSERT_TRUE(browser_.WaitFor(std::string("var t = (function () {") + kViewStatus +
                                 "})(); return t !== '' && JSON.parse(t).box && "
                                 "Math.abs(JSON.parse(t).box.max[0] - JSON.parse(t).box.min[0] - 45.5) < 0.01;"))
        << browser_.Run(std::string("return (function () {") + kViewStatus + "})();").s;

    // Screenshots go beside the test tmp directory rather than into dir_, so the next run's
    // remove_all does not delete them.
    const fs::path screens = fs::path(SERVE_TEST_TMP) / "../screens";
    fs::create_directories(screens);
    browser_.Screenshot(screens / "configurator.png");

    browser_.Run("document.getElementById('dl-step').click();");
    fs::path step;
    // Polls up to 300 times, 100 ms apart, which is about 30 s. Only a name ending in .step
    // counts, so a download still in progress under another name is ignored.
    for (int i = 0; i < 300 && step.empty(); ++i) {
        for (const auto& f : fs::directory_iterator(dir_ / "downloads"))
            if (f.path().extension() == ".step") step = f.path();
        if (step.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(step.empty()) << "no STEP file downloaded";
    // The name is the plug-in, the class and the type joined by hyphens.
    EXPECT_EQ(step.filename().string(), "testbox-CBox_ModelONE-BOX.step");
    std::ifstream in(step);
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(text.str().rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(text.str().find("MANIFOLD_SOLID_BREP"), std::string::npos);
    // The rebuilt size appears in the file as it was typed.
    EXPECT_NE(text.str().find("45.5"), std::string::npos);
}

TEST_F(ServePage, ABadValueIsAnsweredNextToItsField) {
    // The plug-in refuses D=-1, and that message shows next to D only. Next, a non-number in H is
    // answered next to H, and the rebuild clears D's old message.
    ASSERT_TRUE(Choose(browser_, "ostrave", "1"));
    browser_.Run(SetField("k.D", "-1") + kBuild);
    ASSERT_TRUE(browser_.WaitFor(kBuilt));
    // On a refused build, data-ok becomes the string "false".
    EXPECT_EQ(browser_.Run("return document.getElementById('state').dataset.ok;").s, "false");
    EXPECT_EQ(browser_.Run("return document.getElementById('e-k.D').textContent;").s,
              "Cannot build DOMAR: D=-1 is not above 0");
    EXPECT_EQ(browser_.Run("return document.getElementById('e-k.H').textContent;").s, "");

    browser_.Run(SetField("k.D", "10") + SetField("k.H", "fifteen") + kBuild);
    ASSERT_TRUE(browser_.WaitFor(kBuilt));
    EXPECT_EQ(browser_.Run("return document.getElementById('e-k.H').textContent;").s, "H must be a number");
    EXPECT_EQ(browser_.Run("return document.getElementById('e-k.D').textContent;").s, "");
    const fs::path screens = fs::path(SERVE_TEST_TMP) / "../screens";
    fs::create_directories(screens);
    browser_.Screenshot(screens / "configurator-bad-value.png");
}

}  // namespace
