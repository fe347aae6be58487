// kelvara serve at the HTTP level: the lists and forms from the schemas,
// builds through the worker with their files and reports, and requests that
// must not reach a library, a file or the command line.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../support/mini_json.h"
#include "serve_server.h"

namespace {

namespace fs = std::filesystem;

// One server process serves every test in the suite. Its 5 s build timeout is what the "longer
// than 5 s" case expects. It is stopped after the last test.
class Serve : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new ServeProcess;
        const std::string path = fs::path(TESTBOX_LIBRARY).parent_path().string() + ":" +
                                 fs::path(OSTRAVE_LIBRARY).parent_path().string();
        // An ASSERT failing here fails every test in the suite.
        ASSERT_TRUE(server_->Start(path, 5));
    }
    static void TearDownTestSuite() {
        // Stop returns -1 after a SIGKILL or a death by signal. Expecting 0 requires the server to
        // exit by itself with status 0 after SIGTERM.
        EXPECT_EQ(server_->Stop(), 0);
        delete server_;
    }
    // A new client is made each time. Its 60 s read timeout is well above the server's 5 s build
    // limit.
    static httplib::Client Client() {
        httplib::Client c("127.0.0.1", server_->port());
        c.set_read_timeout(60, 0);
        return c;
    }
    // A parse failure is recorded with the text, but the value is returned anyway.
    static mini_json::Value Json(const std::string& text) {
        bool ok = false;
        mini_json::Value v = mini_json::Parse(text, ok);
        EXPECT_TRUE(ok) << text;
        return v;
    }
    // Posts the form; the answer's status and JSON.
    static std::pair<int, mini_json::Value> Build(const httplib::Params& form) {
        auto c = Client();
        auto r = c.Post("/api/build", form);
        if (!r) return {0, {}};
        return {r->status, Json(r->body)};
    }
    static ServeProcess* server_;
};
ServeProcess* Serve::server_ = nullptr;

TEST_F(Serve, ListsThePluginsAndAClassFormFromItsSchema) {
    auto c = Client();
    auto plugins = c.Get("/api/plugins");
    ASSERT_TRUE(plugins);
    const mini_json::Value list = Json(plugins->body);
    std::map<std::string, size_t> classes;
    // Maps each plug-in name to its class count. A missing plug-in would read as 0 through
    // operator[].
    for (const auto& p : list.items) classes[p["plugin"].s] = p["classes"].items.size();
    EXPECT_EQ(classes["testbox"], 12u);
    EXPECT_EQ(classes["ostrave"], 19u);

    auto form = c.Get("/api/form?plugin=ostrave&class=1");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->status, 200);
    const mini_json::Value f = Json(form->body);
    EXPECT_EQ(f["class"].s, "CAP_ModelDOMAR");
    ASSERT_GE(f["types"].items.size(), 1u);
    EXPECT_EQ(f["types"][0].s, "DOMAR");
    ASSERT_GE(f["keys"].items.size(), 2u);
    EXPECT_EQ(f["keys"][0]["key"].s, "D");
    EXPECT_EQ(f["keys"][0]["unit"].s, "mm");
    EXPECT_EQ(f["keys"][0]["example"].s, "10");
    EXPECT_EQ(f["keys"][1]["meaning"].s, "head diameter");

    // These cover an unknown class, encoded ../ and absolute library paths as plug-in names, and
    // no parameters at all. Each must get 404.
    for (const char* bad : {"/api/form?plugin=ostrave&class=99", "/api/form?plugin=..%2Fostrave&class=1",
                            "/api/form?plugin=%2Ftmp%2Fx.so&class=1", "/api/form"}) {
        auto r = c.Get(bad);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404) << bad;
    }
}

TEST_F(Serve, BuildsABoxAndHandsOutItsFiles) {
    // The numbers are sent with spaces and in exponent form. The report must hold them rewritten,
    // so " 20 " becomes 20 and "3e1" becomes 30.
    const auto [status, answer] =
        Build({{"plugin", "testbox"}, {"class", "1"}, {"type", "CUBE"}, {"k.X", "12.5"}, {"k.Y", " 20 "}, {"k.Z", "3e1"}});
    ASSERT_EQ(status, 200);
    ASSERT_TRUE(answer["ok"].b);
    const mini_json::Value& body = answer["report"]["bodies"][0];
    EXPECT_TRUE(body["valid_closed_solid"].b);
    // The expected volume is 12.5 × 20 × 30 = 7500.
    EXPECT_NEAR(body["volume"].n, 12.5 * 20 * 30, 1e-6);
    const double size[3] = {12.5, 20, 30};
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(body["box"]["max"][k].n - body["box"]["min"][k].n, size[k], 1e-6);
    // The numbers were sent as written anew, the Type as the schema has it.
    const auto& dims = answer["report"]["inputs"]["dimensions"];
    // Type comes first, then X, Y and Z.
    ASSERT_EQ(dims.items.size(), 4u);
    EXPECT_EQ(dims[0][0].s + "=" + dims[0][1].s, "Type=CUBE");
    EXPECT_EQ(dims[2][0].s + "=" + dims[2][1].s, "Y=20");
    EXPECT_EQ(dims[3][0].s + "=" + dims[3][1].s, "Z=30");

    // The build id arrives as a JSON number, so it is cast to int for the URL.
    const std::string build = "/build/" + std::to_string(static_cast<int>(answer["build"].n));
    auto c = Client();
    const struct {
        const char* file;
        const char* starts;
    } files[] = {{"/part.step", "ISO-10303-21;"}, {"/part.glb", "glTF"}, {"/part.stl", ""}};
    for (const auto& f : files) {
        auto r = c.Get(build + f.file);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200) << f.file;
        EXPECT_EQ(r->body.rfind(f.starts, 0), 0u) << f.file;
        if (std::string(f.file) == "/part.stl")  // binary: 80-byte header, count, 50 bytes a triangle
            EXPECT_EQ(r->body.size(), 84u + 50u * 12u);
        // Only the extension varies among the three files.
        EXPECT_EQ(r->get_header_value("Content-Disposition").rfind(
                      "attachment; filename=\"testbox-CBox_ModelONE-CUBE.", 0),
                  0u);
    }
    auto view = c.Get(build + "/view");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->status, 200);
    EXPECT_NE(view->body.find("id=\"kv-data\""), std::string::npos);
}

TEST_F(Serve, BuildsThatGiveNoPartSayWhyAndTheServerGoesOn) {
    // Classes 3 and 4 end with exit code 3. The crash and the timeout both report -1. Class 4 is
    // checked on its code only.
    const struct {
        const char* cls;
        int exitCode;
        const char* says;  // in "stopped" or the report's errors
    } cases[] = {
        {"3", 3, "nothing built"},
        {"4", 3, nullptr},
        {"10", -1, "the build crashed"},
        {"11", -1, "the build took longer than 5 s and was stopped"},
    };
    for (const auto& k : cases) {
        const auto [status, answer] = Build({{"plugin", "testbox"}, {"class", k.cls}, {"k.X", "1"}});
        ASSERT_EQ(status, 200) << k.cls;
        EXPECT_FALSE(answer["ok"].b) << k.cls;
        EXPECT_EQ(answer["exit_code"].n, k.exitCode) << k.cls;
        if (!k.says) continue;
        // "stopped" and the report's errors are joined with |, so the phrase can be found in
        // either.
        std::string said = answer["stopped"].s;
        for (const auto& e : answer["report"]["errors"].items) said += "|" + e.s;
        EXPECT_NE(said.find(k.says), std::string::npos) << k.cls << ": " << said;
    }
    // Still serving, with nothing to download from a failed build.
    auto c = Client();
    // Even after the crash and the timeout, the server still answers.
    auto r = c.Get("/api/plugins");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(Serve, RefusesWhatIsNotInTheLists) {
    // Each case must get 400 with no build id. Number fields are blamed in field_errors with "must
    // be a number", and the other cases carry a "stopped" message. The inputs are path-like names,
    // option-like text appended to the class, type or a number, nan, the overflowing 1e999, and
    // hex.
    const struct {
        httplib::Params form;
        const char* field;  // the field blamed, or null for the whole request
    } cases[] = {
        {{{"plugin", "../../tmp/evil"}, {"class", "1"}}, nullptr},
        {{{"plugin", "/tmp/evil.so"}, {"class", "1"}}, nullptr},
        {{{"plugin", "testbox"}, {"class", "1 --root /"}}, nullptr},
        {{{"plugin", "testbox"}, {"class", "99"}}, nullptr},
        {{{"plugin", "testbox"}, {"class", "1"}, {"type", "CUBE -o /tmp/x.step"}}, nullptr},
        {{{"plugin", "testbox"}, {"class", "1"}, {"k.X", "10 -o /tmp/x.step"}}, "k.X"},
        {{{"plugin", "testbox"}, {"class", "1"}, {"k.Y", "nan"}}, "k.Y"},
        {{{"plugin", "testbox"}, {"class", "1"}, {"k.Z", "1e999"}}, "k.Z"},
        {{{"plugin", "testbox"}, {"class", "1"}, {"k.X", "0x10"}}, "k.X"},
    };
    for (const auto& k : cases) {
        const auto [status, answer] = Build(k.form);
        EXPECT_EQ(status, 400);
        EXPECT_FALSE(answer["ok"].b);
        EXPECT_TRUE(answer["build"].isNull());
        if (k.field)
            EXPECT_EQ(answer["field_errors"][k.field].s.find("must be a number") != std::string::npos, true)
                << k.field;
        else
            EXPECT_FALSE(answer["stopped"].s.empty());
    }
    auto c = Client();
    // An unknown id, an unlisted file name, .. segments, a non-numeric id and report.json all get
    // 404.
    for (const char* path : {"/build/999999/part.step", "/build/1/part.exe", "/build/1/../../etc/passwd",
                             "/build/x/part.step", "/build/1/report.json"}) {
        auto r = c.Get(path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404) << path;
    }
}

// A page of another site reaches the server through a name resolving to this
// machine (its Host) or posts a build from elsewhere (its Origin): refused.
TEST_F(Serve, AnswersOnlyItsOwnPages) {
    const std::string port = std::to_string(server_->port());
    struct Case {
        std::string host, origin;
        int status;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1:" + port, "", 200},
        {"localhost:" + port, "http://localhost:" + port, 200},
        {"127.0.0.1:" + port, "http://127.0.0.1:" + port, 200},
        {"rebound.example:" + port, "", 403},
        {"127.0.0.1", "", 403},
        {"127.0.0.1:" + port, "http://elsewhere.example", 403},
        {"127.0.0.1:" + port, "null", 403},
        {"127.0.0.1:" + port, "https://127.0.0.1:" + port, 403},
    };
    for (const Case& k : cases) {
        auto c = Client();
        httplib::Headers h{{"Host", k.host}};
        if (!k.origin.empty()) h.emplace("Origin", k.origin);
        auto r = c.Get("/api/plugins", h);
        ASSERT_TRUE(r) << k.host;
        EXPECT_EQ(r->status, k.status) << k.host << " " << k.origin;
    }
    // A build posted from another site is not made.
    auto c = Client();
    // This request keeps the usual Host and adds only a foreign Origin.
    auto r = c.Post("/api/build", httplib::Headers{{"Origin", "http://elsewhere.example"}},
                    httplib::Params{{"plugin", "testbox"}, {"class", "1"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
}

TEST_F(Serve, APluginMessageNamesTheKeyItBlames) {
    // Every value parses, so the answer is 200. The failure comes from the plug-in, whose first
    // error must name D.
    const auto [status, answer] = Build({{"plugin", "ostrave"}, {"class", "1"}, {"type", "DOMAR"}, {"k.D", "-1"},
                                         {"k.H", "15"}, {"k.T", "5"}, {"k.L", "80"}});
    ASSERT_EQ(status, 200);
    EXPECT_FALSE(answer["ok"].b);
    ASSERT_FALSE(answer["report"]["errors"].items.empty());
    EXPECT_NE(answer["report"]["errors"][0].s.find("D"), std::string::npos) << answer["report"]["errors"][0].s;
}

}  // namespace
