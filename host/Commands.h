// The kelvara commands. Each returns the process exit code:
// 0 a model came back and no error message, 4 a model came back with error
// messages, 3 the plug-in returned no model (or one without bodies), 2 usage
// error, 1 the plug-in could not be found or loaded, or the file not written.
#pragma once

#include <string>
#include <vector>

enum ExitCode {
    kExitOk = 0,
    kExitFailure = 1,
    kExitUsage = 2,
    kExitNoModel = 3,
    kExitBuildErrors = 4,
};

int RunBuild(const std::vector<std::string>& args);
int RunClasses(const std::vector<std::string>& args);
int RunPreview(const std::vector<std::string>& args);
int RunView(const std::vector<std::string>& args);
int RunBatch(const std::vector<std::string>& args);
int RunServe(const std::vector<std::string>& args);
int RunServeBuild(const std::vector<std::string>& args);

extern const char kBuildUsage[];
extern const char kClassesUsage[];
extern const char kPreviewUsage[];
extern const char kViewUsage[];
extern const char kBatchUsage[];
extern const char kServeUsage[];
extern const char kMainUsage[];
