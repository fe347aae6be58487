// Coverage-guided fuzzer of a plug-in's entry point's four arrays (input form
// in fuzz_input.h; the plug-in is the one the build names, as in
// entry_call.h). Any call that throws anything but the malformed-array
// exception, leaves a transaction open, returns a model with a body that is
// not a valid closed solid, keeps entities after its model is released, or
// crashes, ends the run with the input saved. Calls are made without
// part-number engraving unless the input asks for it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz_input.h"

namespace {

std::string g_engraveRoot, g_plainRoot;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    const char* given = std::getenv("Corvane_Path_TRV");
#ifdef KELVARA_SAMPLE_ROOT
    g_engraveRoot = given && *given ? given : KELVARA_SAMPLE_ROOT;
#else
    g_engraveRoot = given ? given : "";
#endif
    // The same root with engraving switched off, for the common case.
    g_plainRoot = (fs::temp_directory_path() / ("kelvara-fuzz-" + std::to_string(::getpid()))).string();
    std::error_code ec;
    fs::remove_all(g_plainRoot, ec);
    fs::copy(g_engraveRoot, g_plainRoot, fs::copy_options::recursive, ec);
    fs::create_directories(fs::path(g_plainRoot) / "HOOPS_Ctrl", ec);
    std::ofstream(fs::path(g_plainRoot) / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc)
        << "[Setting]\r\nPartNumber=0\r\n";
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(g_plainRoot, e);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool engrave = robust::InputEngraves(data, size);
    setenv("Corvane_Path_TRV", (engrave ? g_engraveRoot : g_plainRoot).c_str(), 1);
    const robust::EntryResult r = robust::CallEntry(robust::DecodeInput(data, size));
    if (!r.fault.empty()) {
        std::fprintf(stderr, "FAULT: %s\n", r.fault.c_str());
        std::abort();
    }
    return 0;
}
