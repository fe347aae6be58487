// Stand-in for any program the stopper watches or ends: it only waits until
// it is ended. Copied under the names the test needs.
#include <windows.h>

int wmain() {
    Sleep(INFINITE);
    return 1;
}
