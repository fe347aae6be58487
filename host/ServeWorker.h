// One configurator build in a process of its own: the plug-in cannot take the
// server down, and a build that runs past its time is stopped. The files go to
// a private folder: part.step, part.glb, part.stl and report.json.
#pragma once

#include <string>
#include <vector>

#include "ServeForm.h"

struct WorkerOutcome {
    int exitCode = -1;       // the build's exit code (see Commands.h); -1 when it did not end by itself
    bool timedOut = false;
    std::string stopped;     // why the process ended without an exit code, or empty
    std::string reportJson;  // the build report, or empty
};

// Builds job into folder (which exists, empty and private) with this program
// run as "serve-build"; stops it after timeoutSeconds.
WorkerOutcome RunServeWorker(const ServeJob& job, const std::string& folder, int timeoutSeconds);

// The worker's side: serve-build FOLDER [build arguments]. Writes the three
// files into FOLDER and the report to standard output.
int RunServeBuild(const std::vector<std::string>& args);
