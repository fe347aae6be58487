// Plug-in libraries are built with hidden symbols; what crosses the library
// boundary (the entry point, the plug-in description, the type of the
// exception raised for malformed arrays) is marked with KELVARA_EXPORT.
#pragma once

#if defined(_WIN32)
#define KELVARA_EXPORT __declspec(dllexport)
#else
#define KELVARA_EXPORT __attribute__((visibility("default")))
#endif
