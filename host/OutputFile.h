// Where a build's model goes: a file, replaced whole, or standard output.
#pragma once

#include <string>

#include "kernel/kernel.hxx"

// Before the build: can a file be written at path? False with the reason
// ("cannot write out/x.step: No such file or directory") when its folder is
// missing, not a folder or not writable, or path is a folder.
bool CheckOutputPath(const std::string& path, std::string& why);

// Writes the model to path, or to standard output for "-" in the format
// ("step", "stl", "glb") through a temporary folder of its own that is removed
// whatever happens. False with the reason, holding the system's own, on failure.
bool WriteModel(const asm_model* model, const std::string& path, const std::string& format,
                std::string& why);
