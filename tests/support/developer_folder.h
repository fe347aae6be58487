// A developer folder of its own for the hooks' tests: a fresh temporary
// folder named by "Kelvara_Dev_Path" while the fixture lives, files written
// below it at the plug-ins' fixed Windows paths, and the texts of the message
// boxes shown meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessageBox.h"
#include "StdString.h"

namespace developer_folder {

namespace fs = std::filesystem;

// Collects box texts through a sink set with the given setter (a plug-in's own
// copy of kelvaraSetMessageBoxSink, bound by name, or the linked one).
struct BoxRecorder {
    std::vector<std::wstring> texts;
    static void Sink(const wchar_t* text, void* self) {
        static_cast<BoxRecorder*>(self)->texts.push_back(text ? text : L"");
    }
};

class TempDeveloperFolder {
public:
    TempDeveloperFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvara-dev-XXXXXX").string();
        dir_ = mkdtemp(&pattern[0]);
        setenv("Kelvara_Dev_Path", dir_.c_str(), 1);
    }
    ~TempDeveloperFolder() {
        unsetenv("Kelvara_Dev_Path");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TempDeveloperFolder(const TempDeveloperFolder&) = delete;
    TempDeveloperFolder& operator=(const TempDeveloperFolder&) = delete;

    const std::string& Path() const { return dir_; }
    // Writes text at a path below the folder ("E/acis/Ostrave.txt").
    void Write(const std::string& relative, const std::string& text) const {
        const fs::path p = fs::path(dir_) / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::string dir_;
};

// A test file: the six head lines, then the entry lines as given, joined with
// the line end given.
inline std::string TestFileText(int classType, const std::string& type, int count,
                                const std::vector<std::string>& entries,
                                const std::string& end = "\r\n") {
    std::string t = "ClassType" + end + std::to_string(classType) + end + "Type" + end + type + end +
                    "Count" + end + std::to_string(count) + end;
    for (const std::string& e : entries) t += e + end;
    return t;
}

}  // namespace developer_folder
