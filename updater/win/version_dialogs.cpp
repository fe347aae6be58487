/*
 * Asks for a CAD version in a modal dialog. AskCadVersion turns the chosen version table into
 * radio ids and version numbers and passes them to the dialog procedure. The procedure checks the
 * first radio at start and records the number of each radio that is clicked. The answer is whether
 * OK closed the dialog, together with the last recorded number.
 */
#include "version_dialogs.h"

#include <vector>

#include "cad_versions.h"

namespace dravik {

namespace {

struct Radio {
    int controlId;
    int number;
};

struct VersionDialog {
    std::vector<Radio> radios;
    int number = 0;
};

// Works with any table whose rows have controlId and number.
template <typename Row, std::size_t N>
std::vector<Radio> RadiosOf(const Row (&rows)[N]) {
    std::vector<Radio> radios;
    for (const Row& row : rows) radios.push_back({row.controlId, row.number});
    return radios;
}

INT_PTR CALLBACK VersionDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        auto* dialog = reinterpret_cast<VersionDialog*>(lParam);
        const Radio& first = dialog->radios.front();
        // Treats the first and last ids of the table as the bounds of the radio group.
        CheckRadioButton(window, first.controlId, dialog->radios.back().controlId, first.controlId);
        dialog->number = first.number;
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    auto* dialog = reinterpret_cast<VersionDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr) return FALSE;
    const int id = LOWORD(wParam);
    // OK and Cancel both keep the recorded number; only the result tells them apart.
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(window, id);
        return TRUE;
    }
    // Clicks on controls that are not in the table fall through to FALSE.
    if (HIWORD(wParam) == BN_CLICKED) {
        for (const Radio& radio : dialog->radios) {
            if (radio.controlId == id) {
                dialog->number = radio.number;
                return TRUE;
            }
        }
    }
    return FALSE;
}

}  // namespace

VersionAnswer AskCadVersion(HINSTANCE instance, HWND owner, CadVersionDialog which) {
    VersionDialog dialog;
    int resource = 0;
    switch (which) {
        case CadVersionDialog::Catia:
            dialog.radios = RadiosOf(kCatiaVersions);
            resource = kCatiaDialogId;
            break;
        case CadVersionDialog::Nx:
            dialog.radios = RadiosOf(kNxVersions);
            resource = kNxDialogId;
            break;
        case CadVersionDialog::Proe:
            dialog.radios = RadiosOf(kProeVersions);
            resource = kProeDialogId;
            break;
    }
    // Set before showing, so a dialog that cannot be created still answers with the first version.
    dialog.number = dialog.radios.front().number;
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(resource), owner, VersionDialogProc,
                                           reinterpret_cast<LPARAM>(&dialog));
    // Only IDOK counts as OK; a failed DialogBoxParamW returns something else.
    return {result == IDOK, dialog.number};
}

}  // namespace dravik
