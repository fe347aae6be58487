// The configurator's HTTP routes:
//   GET  /                          the page
//   GET  /api/plugins               the plug-ins and their classes
//   GET  /api/form?plugin=P&class=N one class's form from its schema
//   POST /api/build                 the form (see ServeForm.h): builds, answers
//                                   {"build", "ok", "stopped", "field_errors",
//                                    "report"}
//   GET  /build/ID/view             the viewer page of a build
//   GET  /build/ID/part.step|.glb|.stl  a build's files, as downloads
// IDs are numbers the server handed out; only its last builds are kept.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ServeCatalog.h"

namespace httplib {
class Server;
}

struct ServeState {
    ServedCatalog catalog;
    std::string folder;        // the server's private temporary folder
    int timeoutSeconds = 60;   // per build
    size_t keepBuilds = 16;    // builds whose files stay downloadable

    std::mutex buildLock;      // one build at a time
    std::mutex lock;           // guards what follows
    int nextBuild = 1;
    std::map<int, std::string> builds;  // build number -> its download name stem
};

void AddServeRoutes(httplib::Server& server, ServeState& state);
