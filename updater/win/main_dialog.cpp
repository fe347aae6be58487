#include "main_dialog.h"

#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "install_registry.h"
#include "patch_runner.h"
#include "resource.h"
#include "update_flow.h"
#include "updater_setup.h"
#include "win_services.h"

namespace dravik {

namespace {

class MainDialog : public UpdaterView {
public:
    MainDialog(Edition edition, int tickBudget)
        : setup_(MakeUpdaterSetup(edition, ProgramFolder())),
          registry_(services_, *this),
          runner_(setup_, registry_, services_, *this, tickBudget) {}

    INT_PTR Run(HINSTANCE instance) {
        return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_DRAVIK), nullptr, &MainDialog::Proc,
                               reinterpret_cast<LPARAM>(this));
    }

    void ShowMessage(const std::wstring& text) override {
        MessageBoxW(window_, text.c_str(), setup_.profile.windowTitle.c_str(), MB_OK);
    }
    void SetProgress(int position) override {
        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    void HideUpdateButtons() override {
        ShowWindow(GetDlgItem(window_, IDOK), SW_HIDE);
        ShowWindow(GetDlgItem(window_, IDCANCEL), SW_HIDE);
        EnableWindow(GetDlgItem(window_, IDCANCEL), FALSE);
    }

private:
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(window, DWLP_USER, lParam);
            auto* self = reinterpret_cast<MainDialog*>(lParam);
            self->window_ = window;
            self->Initialise();
            return TRUE;
        }
        auto* self = reinterpret_cast<MainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
        if (self == nullptr || message != WM_COMMAND) return FALSE;
        switch (LOWORD(wParam)) {
            case IDOK:
                self->OnUpdate();
                EndDialog(window, IDOK);
                return TRUE;
            case IDCANCEL:
                EndDialog(window, IDCANCEL);
                return TRUE;
        }
        return FALSE;
    }

    void Initialise() {
        SetWindowTextW(window_, setup_.profile.windowTitle.c_str());

        const HWND list = GetDlgItem(window_, IDC_PACKAGES);
        ListView_SetExtendedListViewStyle(list, LVS_EX_ONECLICKACTIVATE | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        AddColumn(list, 0, L"Name", 280);
        AddColumn(list, 1, L"Version", 99);

        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 19));
        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETSTEP, 1, 0);
        SetProgress(0);

        detected_ = registry_.DetectPackages(setup_.packages, setup_.profile.altKey);
        const StartState state = ClassifyStart(registry_.QueryMainVersion(setup_.packages), detected_);
        SetDlgItemTextW(window_, IDC_STATUS, StatusText(state).c_str());
        if (state != StartState::UpdatesDue) EnableWindow(GetDlgItem(window_, IDOK), FALSE);
        if (state == StartState::UpdatesDue) {
            int item = 0;
            for (const DetectedEntry& entry : detected_) {
                AddRow(list, item++, setup_.packages[entry.row].displayName, entry.label);
            }
        }
    }

    void OnUpdate() { RunPackageUpdate(setup_, runner_, services_, *this, detected_); }

    static void AddColumn(HWND list, int index, const wchar_t* heading, int width) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(heading);
        column.cx = width;
        column.iSubItem = index;
        ListView_InsertColumn(list, index, &column);
    }

    static void AddRow(HWND list, int index, const std::wstring& name, const std::wstring& version) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = index;
        item.pszText = const_cast<wchar_t*>(name.c_str());
        const int at = ListView_InsertItem(list, &item);
        ListView_SetItemText(list, at, 1, const_cast<wchar_t*>(version.c_str()));
    }

    Win32Services services_;
    UpdaterSetup setup_;
    InstallRegistry registry_;
    PatchRunner runner_;
    DetectedList detected_;
    HWND window_ = nullptr;
};

}  // namespace

int RunDravik(HINSTANCE instance, Edition edition, int tickBudget) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Shell execution may need COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    auto dialog = std::make_unique<MainDialog>(edition, tickBudget);
    dialog->Run(instance);
    dialog.reset();
    if (SUCCEEDED(com)) CoUninitialize();
    return 0;
}

}  // namespace dravik
