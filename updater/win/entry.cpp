// Program entry of one edition of the updater; the edition and the time
// budget of the silent runs are fixed when the program is built.
#include <windows.h>

#include "main_dialog.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return dravik::RunDravik(instance, dravik::Edition::DRAVIK_EDITION, DRAVIK_TICK_BUDGET);
}
