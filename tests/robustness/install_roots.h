// The install roots the robustness programs build with: the one the run was
// given (engraving as its settings say, on in the sample root), and a copy of
// it with engraving switched off, made once per process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace robust {

class Roots {
public:
    Roots() {
        namespace fs = std::filesystem;
        const char* given = std::getenv("Corvane_Path_TRV");
        on_ = given && *given ? given : KELVARA_SAMPLE_ROOT;
        off_ = (fs::temp_directory_path() / ("kelvara-robust-" + std::to_string(::getpid()))).string();
        fs::remove_all(off_);
        fs::copy(on_, off_, fs::copy_options::recursive);
        fs::create_directories(fs::path(off_) / "HOOPS_Ctrl");
        std::ofstream(fs::path(off_) / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc)
            << "[Setting]\r\nPartNumber=0\r\n";
    }
    ~Roots() {
        std::error_code ec;
        std::filesystem::remove_all(off_, ec);
    }
    void Engrave(bool on) const { setenv("Corvane_Path_TRV", (on ? on_ : off_).c_str(), 1); }

private:
    std::string on_, off_;
};

inline const Roots& TheRoots() {
    static const Roots roots;
    return roots;
}

}  // namespace robust
