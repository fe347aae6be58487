// Pelmet: started by the updater (with "/quiet", like any other argument it
// is ignored); ends blocking programs until the updater has exited.
#include "stopper.h"
#include "win32_process_table.h"

#include <iostream>

int main() {
    pelmet::Win32ProcessTable table;
    pelmet::Win32StopperHost host;
    return pelmet::RunStopper(table, host, std::cout);
}
