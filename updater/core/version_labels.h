// Installed versions the updater knows, and the list of packages it found
// at one of them.
#pragma once

#include <string>
#include <vector>

namespace dravik {

extern const wchar_t kLabelV300[];  // "V3.0.0"
extern const wchar_t kLabelV301[];  // "V3.0.1"
extern const wchar_t kLabelV350[];  // "V3.5.0"
extern const wchar_t kLabelV360[];  // "V3.6.0"

// DisplayVersion texts written when a package has been brought up.
extern const wchar_t kDisplayVersion350[];  // "3.50.0000"
extern const wchar_t kDisplayVersion360[];  // "3.60.0000"
extern const wchar_t kDisplayVersion370[];  // "3.70.0000"

// The label under which package `row` is listed when its trimmed
// DisplayVersion is `version`; empty when the package is not due at that
// version (unknown text, a CATIA menu at 3.50, a menu package at 3.60).
std::wstring LabelForVersion(int row, const std::wstring& version);

struct DetectedEntry {
    int row;
    std::wstring label;
    bool operator==(const DetectedEntry& other) const { return row == other.row && label == other.label; }
};

// Packages due for update in ascending row order; a row may occur twice.
using DetectedList = std::vector<DetectedEntry>;

}  // namespace dravik
