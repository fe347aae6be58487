// A small reader of settings files in the INI form:
//   [Section]
//   Key=Value
// Section and key names are compared ignoring letter case and surrounding
// blanks; lines starting with ';' or '#' are comments; the first occurrence of
// a section or key counts. Values lose surrounding blanks and one pair of
// surrounding quotes.
#pragma once

#include <string>

// False when the file, the section or the key is missing.
bool ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                   std::string& value);

// The key's value read as a decimal integer (leading blanks and a sign allowed,
// reading stops at the first non-digit; a value without digits reads 0).
// `fallback` when the file, the section or the key is missing.
int ReadIniInt(const std::string& path, const std::string& section, const std::string& key,
               int fallback);
