// The CAD version dialogs: one radio button per version, OK and Cancel.
#pragma once

#include <windows.h>

namespace dravik {

enum class CadVersionDialog { Catia, Nx, Proe };

struct VersionAnswer {
    bool ok = false;  // closed with OK
    int number = 0;   // the version selected when the dialog closed
};

// Shows the dialog modally over `owner`. It opens with the first version
// selected; a dialog that cannot be shown answers like Cancel with that one.
VersionAnswer AskCadVersion(HINSTANCE instance, HWND owner, CadVersionDialog which);

}  // namespace dravik
