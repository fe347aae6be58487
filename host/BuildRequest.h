// What `kelvara build` was asked to do, read from its command line.
#pragma once

#include <string>
#include <vector>

struct KeyValue {
    std::string key, value;
};

struct BuildRequest {
    std::string plugin;
    std::vector<KeyValue> dimensions;  // the names and values sent, in order
    std::vector<KeyValue> attributes;  // the attribute pairs sent, in order
    std::string root;
    std::string output;  // "-" for standard output
    std::string format;  // "step", "stl", "glb" or "html"; from -o's extension or --format
    std::vector<std::string> alsoWrite;  // further files of the same model (".glb", ".stl", ".step"); not on the command line
    int engrave = -1;    // 1 --engrave, 0 --no-engrave, -1 the install root's setting
    bool report = false;
    bool quiet = false;
    bool verbose = false;
    bool help = false;
};

// The grey of bodies when no colour is sent: viewers show black parts as
// silhouettes.
constexpr int kDefaultGrey = 180;

// Reads the arguments after "build". Returns an empty text on success, else
// the usage error in one line.
std::string ParseBuildArgs(const std::vector<std::string>& args, BuildRequest& r);

// The value of the last pair with key, or null.
const std::string* LastValue(const std::vector<KeyValue>& pairs, const std::string& key);

// "step", "stl" or "glb" for the file's extension (any letter case, ".stp"
// too), else empty.
std::string FormatOfFile(const std::string& file);
// Builds what r asks for; the exit code as for `kelvara build`.
int RunBuildRequest(BuildRequest r);
