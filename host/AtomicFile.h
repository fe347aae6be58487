// A whole file replaced at once: written under a temporary name beside it,
// then renamed, so no reader ever sees half of it.
#pragma once

#include <string>

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why);
