/*
 * Holds the version label and DisplayVersion texts, and maps a row's installed version text to the
 * label it is listed under.
 */
#include "version_labels.h"

#include "package_table.h"

namespace dravik {

const wchar_t kLabelV300[] = L"V3.0.0";
const wchar_t kLabelV301[] = L"V3.0.1";
const wchar_t kLabelV350[] = L"V3.5.0";
const wchar_t kLabelV360[] = L"V3.6.0";

const wchar_t kDisplayVersion350[] = L"3.50.0000";
const wchar_t kDisplayVersion360[] = L"3.60.0000";
const wchar_t kDisplayVersion370[] = L"3.70.0000";

std::wstring LabelForVersion(int row, const std::wstring& version) {
    // Versions are matched exactly, so callers pass trimmed text. For example, "3.60.0000" gives
    // V3.6.0 for the main row and an empty label for any other row.
    if (version == L"3.00.0000") return kLabelV300;
    if (version == L"3.00.1000") return kLabelV301;
    if (version == L"3.50.0000") return KindOfRow(row) == RowKind::CatiaMenu ? L"" : kLabelV350;
    if (version == L"3.60.0000") return row == kMainRow ? kLabelV360 : L"";
    return L"";
}

}  // namespace dravik
