// The configurator's HTTP routes (see ServeRoutes.h).
#include "ServeRoutes.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <sstream>

#include "Report.h"
#include "ServeForm.h"
#include "ServeWorker.h"
#include "ViewerPage.h"

extern const char kServePageHtml[];
extern const char kServeScript[];

namespace {

const char kJson[] = "application/json";

// Each build gets a folder named "b<number>" under the server's folder. For example build 7 lives
// in folder + "/b7".
std::string BuildFolder(const ServeState& state, int build) {
    return state.folder + "/b" + std::to_string(build);
}

// A file that cannot be opened gives an empty string, because the copy from the stream then brings
// nothing.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The download name stem of a build: "<plug-in>-<class>[-<Type>]", from the
// catalog's own texts.
std::string Stem(const ServeJob& job) {
    std::string stem = job.plugin->name + "-" + job.cls->name;
    if (!job.type.empty()) stem += "-" + job.type;
    // Every byte other than a letter, digit, '-' or '_' becomes '_'. For example plug-in "my plug"
    // with class "T.1" gives "my_plug-T_1", which can then sit inside the quoted download file
    // name.
    for (auto& c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return stem;
}

// The stem of a build still kept, or empty.
std::string KeptBuild(ServeState& state, const std::string& number) {
    // An empty text and any text over nine digits are refused before std::stoi runs, so the number
    // stays within int range. The routes only pass digits here.
    if (number.empty() || number.size() > 9) return {};
    // Register changes builds from other request threads, so builds is read only while state.lock
    // is held.
    std::lock_guard<std::mutex> hold(state.lock);
    const auto it = state.builds.find(std::stoi(number));
    return it == state.builds.end() ? std::string() : it->second;
}

void Register(ServeState& state, int build, const std::string& stem) {
    std::vector<int> dropped;
    {
        std::lock_guard<std::mutex> hold(state.lock);
        // The std::map is ordered by key and the shown code only hands out increasing numbers, so
        // begin() is the oldest build. With keepBuilds at 16, registering a 17th build drops the
        // oldest one.
        state.builds[build] = stem;
        while (state.builds.size() > state.keepBuilds) {
            dropped.push_back(state.builds.begin()->first);
            state.builds.erase(state.builds.begin());
        }
    }
    // The folders are removed after the lock is let go, so that disk work does not hold it.
    // Removal errors are caught in ec and ignored.
    for (int old : dropped) {
        std::error_code ec;
        std::filesystem::remove_all(BuildFolder(state, old), ec);
    }
}

std::string FieldErrorsJson(const std::map<std::string, std::string>& errors) {
    std::string j = "{";
    // A ", " is put before every entry except the first, which is detected by the text holding
    // more than the opening brace. The map keeps the field names sorted.
    for (const auto& e : errors) j += (j.size() > 1 ? ", " : "") + JsonString(e.first) + ": " + JsonString(e.second);
    return j + "}";
}

void Build(ServeState& state, const httplib::Request& req, httplib::Response& res) {
    ServeJob job;
    std::string why;
    std::map<std::string, std::string> fieldErrors;
    const FieldReader field = [&req](const std::string& name) { return req.get_param_value(name.c_str()); };
    // A rejected form spends no build number and creates no folder. Either why or fieldErrors may
    // be empty, and the reply shows null or {} for the empty one.
    if (!ReadServeForm(state.catalog, field, job, why, fieldErrors)) {
        res.status = 400;
        res.set_content("{\"build\": null, \"ok\": false, \"stopped\": " +
                            (why.empty() ? std::string("null") : JsonString(why)) +
                            ", \"field_errors\": " + FieldErrorsJson(fieldErrors) + ", \"report\": null}\n",
                        kJson);
        return;
    }
    // buildLock lets only one build run at a time. state.lock is held only while the number is
    // taken, so downloads and views can still be answered during a build.
    std::lock_guard<std::mutex> one(state.buildLock);
    int build;
    {
        std::lock_guard<std::mutex> hold(state.lock);
        build = state.nextBuild++;
    }
    const std::string folder = BuildFolder(state, build);
    // Mode 0700 keeps the build's folder to the server's own user. mkdir fails if the folder
    // already exists.
    if (mkdir(folder.c_str(), 0700) != 0) {
        res.status = 500;
        res.set_content("{\"build\": null, \"ok\": false, \"stopped\": \"no room for the build's files\", "
                        "\"field_errors\": {}, \"report\": null}\n", kJson);
        return;
    }
    const WorkerOutcome out = RunServeWorker(job, folder, state.timeoutSeconds);
    std::error_code ec;
    // Exit code 0 or 4 counts as success only if part.step really exists as a regular file.
    const bool ok = (out.exitCode == 0 || out.exitCode == 4) &&
                    std::filesystem::is_regular_file(folder + "/part.step", ec);
    // Failed builds are registered as well, so their report and log stay in the folder until they
    // are pruned like the others.
    Register(state, build, Stem(job));
    std::string report = out.reportJson;
    while (!report.empty() && std::isspace(static_cast<unsigned char>(report.back()))) report.pop_back();
    if (report.empty()) report = "null";
    res.set_content("{\"build\": " + std::to_string(build) + ", \"ok\": " + (ok ? "true" : "false") +
                        ", \"exit_code\": " + std::to_string(out.exitCode) + ", \"stopped\": " +
                        (out.stopped.empty() ? std::string("null") : JsonString(out.stopped)) +
                        ", \"field_errors\": {}, \"report\": " + report + "}\n",
                    kJson);
}

void Download(ServeState& state, const httplib::Request& req, httplib::Response& res) {
    // matches[1] holds the one to nine digits captured by the route. A number that was never
    // handed out, or was already pruned, gives an empty stem and so a 404.
    const std::string stem = KeptBuild(state, req.matches[1]);
    // Maps each extension in the route to the file suffix and the media type sent with it.
    static const std::map<std::string, std::pair<const char*, const char*>> kinds = {
        {"step", {"step", "model/step"}}, {"glb", {"glb", "model/gltf-binary"}}, {"stl", {"stl", "model/stl"}}};
    const auto kind = kinds.find(req.matches[2]);
    if (stem.empty() || kind == kinds.end()) return void(res.status = 404);
    // For example /build/12/part.glb reads b12/part.glb under the server's folder and is offered
    // as "<stem>.glb".
    const std::string path = BuildFolder(state, std::stoi(req.matches[1].str())) + "/part." + kind->second.first;
    std::error_code ec;
    // A build that is still kept may lack this file, for example when it failed, and then the
    // answer is 404.
    if (!std::filesystem::is_regular_file(path, ec)) return void(res.status = 404);
    res.set_header("Content-Disposition",
                   "attachment; filename=\"" + stem + "." + kind->second.first + "\"");
    res.set_content(ReadWhole(path), kind->second.second);
}

void View(ServeState& state, const httplib::Request& req, httplib::Response& res) {
    const std::string stem = KeptBuild(state, req.matches[1]);
    if (stem.empty()) return void(res.status = 404);
    const std::string folder = BuildFolder(state, std::stoi(req.matches[1].str()));
    std::string glb, why;
    // ReadGlb refuses a missing file as well as one that has no glTF header, so a build without a
    // viewable model gives 404.
    if (!ReadGlb(folder + "/part.glb", glb, why)) return void(res.status = 404);
    // A missing report.json reads as empty, and ViewerPage then puts {} in its place.
    res.set_content(ViewerPage(glb, stem, ReadWhole(folder + "/report.json"), {}), "text/html; charset=utf-8");
}

}  // namespace

// Every handler keeps state by reference, so state must outlive the server. The two build routes
// accept one to nine digits, which is what KeptBuild's length check and std::stoi depend on.
void AddServeRoutes(httplib::Server& server, ServeState& state) {
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kServePageHtml, "text/html; charset=utf-8");
    });
    server.Get("/configurator.js", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kServeScript, "application/javascript");
    });
    server.Get("/api/plugins", [&state](const httplib::Request&, httplib::Response& res) {
        res.set_content(ServedCatalogJson(state.catalog), kJson);
    });
    server.Get("/api/form", [&state](const httplib::Request& req, httplib::Response& res) {
        const ServedPlugin* p = FindServedPlugin(state.catalog, req.get_param_value("plugin"));
        const ServedClass* c = p ? FindServedClass(*p, req.get_param_value("class")) : nullptr;
        // An unknown plug-in, or an unknown class of a known plug-in, gives 404.
        if (!c) return void(res.status = 404);
        res.set_content(ServedClassJson(*p, *c), kJson);
    });
    server.Post("/api/build", [&state](const httplib::Request& req, httplib::Response& res) {
        Build(state, req, res);
    });
    server.Get(R"(/build/(\d{1,9})/part\.(step|glb|stl))", [&state](const httplib::Request& req, httplib::Response& res) {
        Download(state, req, res);
    });
    server.Get(R"(/build/(\d{1,9})/view)", [&state](const httplib::Request& req, httplib::Response& res) {
        View(state, req, res);
    });
}
