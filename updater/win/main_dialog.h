// The updater's main dialog.
#pragma once

#include <windows.h>

#include "edition.h"

namespace dravik {

// Runs the updater of `edition` as one modal dialog; returns the exit code.
int RunDravik(HINSTANCE instance, Edition edition, int tickBudget);

}  // namespace dravik
