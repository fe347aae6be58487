// The two editions of the updater and the texts each one works with.
#pragma once

#include <string>

namespace dravik {

enum class Edition { Mold, Press };

// Fixed texts of one edition.
struct EditionProfile {
    std::wstring windowTitle;      // also the updater's program name without ".exe"
    std::wstring recoveryProgram;  // file name without ".exe", in the update folder
    std::wstring updateFolder;     // below the updater's folder
    std::wstring mainProgram;      // file name of the suite's main program
    std::wstring productName;      // prefix of the CAD menu package folders
    std::wstring rootVariable;     // environment variable holding the install root
    std::wstring altKey;           // second uninstall key of the 64-bit NX menu package, or empty
};

EditionProfile MakeEditionProfile(Edition edition);

}  // namespace dravik
