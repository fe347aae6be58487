/*
 * Runs the updater's one modal dialog. A MainDialog object owns the services, the setup and the
 * helpers that act on them: the install registry, the patch runner, the CAD detector and the menu
 * setup. The object reaches the static dialog procedure through DialogBoxParamW's parameter.
 * WM_INITDIALOG fills every control from DecideStartScreen. After that, clicks on the CAD check
 * boxes decide again whether Update is enabled, and Update runs RunUpdate to its end and then
 * closes the dialog. The helpers get the dialog as their MainDialogView, so they can show
 * messages, move the progress bar and ask for CAD versions.
 */
#include "main_dialog.h"

#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "cad_detect.h"
#include "cad_menu_setup.h"
#include "cad_services_win32.h"
#include "install_registry.h"
#include "main_flow.h"
#include "package_list.h"
#include "patch_runner.h"
#include "resource.h"
#include "updater_setup.h"
#include "version_dialogs.h"
#include "win_services.h"

namespace dravik {

namespace {

// The four CAD boxes that DisableCadChoices turns off together, plus the hidden AutoCAD box.
const int kCadChecks[] = {IDC_CATIA, IDC_NX, IDC_AUTOCAD, IDC_SOLIDWORKS, IDC_PROE};
// Controls shown in the dialog's own light font.
const int kFontControls[] = {IDC_STATUS_LABEL, IDOK, IDCANCEL, IDC_STATUS, IDC_UPDATER_LABEL,
                             IDC_DATABASE_UPDATE, IDC_NEW_CAD_LABEL, IDC_NX, IDC_CATIA};
// Text colour of the status line while it shows a link.
const COLORREF kLinkColour = RGB(0, 0, 255);

// A 16-pixel-high, 6-wide light font. The caller owns the HFONT; the dialog keeps its two fonts
// and deletes them in its destructor.
HFONT MakeFont(bool underline) {
    return CreateFontW(16, 6, 0, 0, FW_LIGHT, FALSE, underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg 2");
}

class MainDialog : public MainDialogView {
public:
    // Each helper takes references to members declared above it, so it is built after them in
    // declaration order.
    MainDialog(HINSTANCE instance, Edition edition, int tickBudget)
        : instance_(instance),
          setup_(MakeUpdaterSetup(edition, ProgramFolder())),
          registry_(services_, *this),
          runner_(setup_, registry_, services_, *this, tickBudget),
          detector_(registry_, services_, cad_),
          menus_(setup_, detector_, services_, cad_, *this) {}

    // Runs only after Run has returned, as RunDravik resets the object then. By that time no
    // control still uses these fonts.
    ~MainDialog() override {
        if (font_) DeleteObject(font_);
        if (linkFont_) DeleteObject(linkFont_);
    }

    INT_PTR Run() {
        // Passes this as the init parameter so Proc can store it. Returns when EndDialog is
        // called.
        return DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_DRAVIK), nullptr, &MainDialog::Proc,
                               reinterpret_cast<LPARAM>(this));
    }

    // --- MainDialogView --------------------------------------------------
    void ShowMessage(const std::wstring& text) override {
        // The box is owned by the dialog and titled like it, with the profile's window title.
        MessageBoxW(window_, text.c_str(), setup_.profile.windowTitle.c_str(), MB_OK);
    }
    void SetProgress(int position) override {
        // Positions run from 0 to 19, the range set in Initialise.
        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    void HideUpdateButtons() override {
        ShowWindow(GetDlgItem(window_, IDOK), SW_HIDE);
        ShowWindow(GetDlgItem(window_, IDCANCEL), SW_HIDE);
        // The cancel button is both hidden and disabled.
        EnableWindow(GetDlgItem(window_, IDCANCEL), FALSE);
    }
    // Empty when the user closes the version dialog with Cancel.
    std::optional<int> AskCatiaVersion() override {
        const VersionAnswer answer = AskCadVersion(instance_, window_, CadVersionDialog::Catia);
        if (!answer.ok) return std::nullopt;
        return answer.number;
    }
    // No Cancel case here: whatever version was selected when the dialog closed is returned, and
    // that is the first version when nothing was clicked.
    int AskProeVersion() override { return AskCadVersion(instance_, window_, CadVersionDialog::Proe).number; }
    void DisableCadChoices() override {
        for (int id : kCadChecks) EnableWindow(GetDlgItem(window_, id), FALSE);
    }

private:
    // The object pointer arrives only with WM_INITDIALOG and is kept in DWLP_USER. Messages sent
    // before it find null and get the default handling.
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(window, DWLP_USER, lParam);
            auto* self = reinterpret_cast<MainDialog*>(lParam);
            self->window_ = window;
            self->Initialise();
            return TRUE;
        }
        auto* self = reinterpret_cast<MainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
        if (self == nullptr) return FALSE;
        switch (message) {
            case WM_COMMAND:
                return self->OnCommand(LOWORD(wParam), HIWORD(wParam));
            case WM_NOTIFY: {
                const auto* header = reinterpret_cast<const NMHDR*>(lParam);
                // Only heading clicks in the package list are handled. For LVN_COLUMNCLICK the
                // header is the start of an NMLISTVIEW, whose iSubItem is the clicked column.
                if (header->idFrom == IDC_PACKAGES && header->code == LVN_COLUMNCLICK) {
                    self->packages_.OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
                    return TRUE;
                }
                return FALSE;
            }
            case WM_CTLCOLORSTATIC:
                // A brush handle returned here means the dialog coloured the control itself; FALSE
                // leaves the default colours.
                return self->OnStaticColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            case WM_PAINT:
                return self->OnPaint();
            case WM_QUERYDRAGICON:
                // The icon shown while the minimised window is dragged.
                return reinterpret_cast<INT_PTR>(self->icon_);
        }
        return FALSE;
    }

    INT_PTR OnCommand(int id, int code) {
        switch (id) {
            // The close box and Escape also arrive as IDCANCEL, so while an update runs they are
            // ignored too.
            case IDOK:
                // One update at a time: while it runs the dialog keeps
                // dispatching messages, and a second press must not start
                // another one or end the dialog under it.
                if (busy_) return TRUE;
                // busy_ is never cleared, because the dialog ends right after the update.
                busy_ = true;
                OnUpdate();
                EndDialog(window_, IDOK);
                return TRUE;
            case IDCANCEL:
                if (!busy_) EndDialog(window_, IDCANCEL);
                return TRUE;
            case IDC_TEST:
                // Starts the program from TestButtonProgram without waiting and with no
                // parameters.
                services_.Start(TestButtonProgram(setup_), L"");
                return TRUE;
            case IDC_NX:
            case IDC_CATIA:
            case IDC_SOLIDWORKS:
            case IDC_PROE:
                // Any of the four boxes being checked counts as a CAD choice.
                if (code == BN_CLICKED) OnChoiceClicked(Chosen().Any());
                return TRUE;
            case IDC_AUTOCAD:
                // The AutoCAD flag is never taken from its hidden box.
                if (code == BN_CLICKED) OnChoiceClicked(Chosen().catia || Chosen().nx);
                return TRUE;
            case IDC_STATUS:
                // A click on the status line, which opens the web site only while the line is a
                // link.
                if (code == STN_CLICKED) OnStatusClicked();
                return TRUE;
        }
        return FALSE;
    }

    // Order matters: the icon and fonts first, then the list's columns, then the progress range,
    // and last the start screen, which decides what is shown and enabled.
    void Initialise() {
        icon_ = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_DRAVIK));
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

        font_ = MakeFont(false);
        for (int id : kFontControls) SendDlgItemMessageW(window_, id, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);

        packages_.Attach(GetDlgItem(window_, IDC_PACKAGES), L"Name,280;Version,99");
        CheckDlgButton(window_, IDC_DATABASE_UPDATE, BST_CHECKED);

        SetWindowTextW(window_, setup_.profile.windowTitle.c_str());
        // Nineteen steps of one. SetProgress(0) then empties the bar.
        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 19));
        SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETSTEP, 1, 0);
        SetProgress(0);

        // One decision gives the detected packages, the status text and whether it is a link, and
        // the enabled state of Update and of each CAD box.
        const StartScreen screen = DecideStartScreen(setup_, registry_, detector_, services_);
        detected_ = screen.detected;
        if (!screen.proEShown) ShowWindow(GetDlgItem(window_, IDC_PROE), SW_HIDE);
        EnableWindow(GetDlgItem(window_, IDOK), screen.updateEnabled);
        SetDlgItemTextW(window_, IDC_STATUS, screen.status.c_str());
        if (screen.statusIsLink) {
            // The underlined font is made only for a link. The destructor deletes it only when it
            // exists.
            linkFont_ = MakeFont(true);
            SendDlgItemMessageW(window_, IDC_STATUS, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), TRUE);
        }
        // entry.row indexes setup_.packages; each row shows that package's display name and the
        // detected label.
        for (const DetectedEntry& entry : detected_) {
            packages_.AddRow({setup_.packages[entry.row].displayName, entry.label});
        }
        EnableWindow(GetDlgItem(window_, IDC_NX), screen.selectable.nx);
        EnableWindow(GetDlgItem(window_, IDC_CATIA), screen.selectable.catia);
        EnableWindow(GetDlgItem(window_, IDC_SOLIDWORKS), screen.selectable.solidWorks);
        EnableWindow(GetDlgItem(window_, IDC_PROE), screen.selectable.proE);
    }

    bool Checked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    // AutoCAD is left out; its flag is never read from the dialog.
    CadChoices Chosen() const {
        CadChoices chosen;
        chosen.nx = Checked(IDC_NX);
        chosen.catia = Checked(IDC_CATIA);
        chosen.solidWorks = Checked(IDC_SOLIDWORKS);
        chosen.proE = Checked(IDC_PROE);
        return chosen;
    }

    void OnChoiceClicked(bool anyChosen) {
        const HWND update = GetDlgItem(window_, IDOK);
        // The current enabled state goes into the decision, so UpdateEnabledAfterChoice can keep
        // or change it.
        EnableWindow(update, UpdateEnabledAfterChoice(detected_, anyChosen, IsWindowEnabled(update) != FALSE));
    }

    // Blocks until the whole update is done, using the boxes as they are at the press.
    void OnUpdate() { RunUpdate(setup_, detected_, Chosen(), runner_, menus_, services_, *this); }

    void OnStatusClicked() {
        // Asks the registry again at click time with the same test that OnStaticColour uses for
        // the colour, so only a line drawn as a link opens the site.
        if (StatusLineIsLink(registry_.QueryMainVersion(setup_.packages))) {
            services_.Start(L"iexplore.exe", setup_.webSite);
        }
    }

    INT_PTR OnStaticColour(HDC dc, HWND control) {
        // Other static controls keep the default colouring.
        if (GetDlgCtrlID(control) != IDC_STATUS) return FALSE;
        if (!StatusLineIsLink(registry_.QueryMainVersion(setup_.packages))) return FALSE;
        SetTextColor(dc, kLinkColour);
        // Text background and returned brush both use the button face colour, so the blue text
        // sits on the normal dialog background.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }

    INT_PTR OnPaint() {
        // Painting is taken over only while the window is minimised. Otherwise FALSE leaves it to
        // the default.
        if (!IsIconic(window_)) return FALSE;
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        RECT client;
        GetClientRect(window_, &client);
        // The icon is centred. For example, a 36-pixel-wide client and a 32-pixel icon give x =
        // (36 - 32 + 1) / 2 = 2.
        const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, icon_);
        EndPaint(window_, &paint);
        return TRUE;
    }

    HINSTANCE instance_;
    // Declaration order is construction order: services_, cad_ and setup_ must come before the
    // helpers that bind to them.
    Win32Services services_;
    Win32CadServices cad_;
    UpdaterSetup setup_;
    InstallRegistry registry_;
    PatchRunner runner_;
    CadDetector detector_;
    CadMenuSetup menus_;
    PackageList packages_;
    // Copied from the start screen. Used by the choice handler and by the update.
    DetectedList detected_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    HFONT font_ = nullptr;
    HFONT linkFont_ = nullptr;
    bool busy_ = false;
};

}  // namespace

int RunDravik(HINSTANCE instance, Edition edition, int tickBudget) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    // ICC_WIN95_CLASSES registers the list view and progress bar classes that the dialog template
    // uses.
    InitCommonControlsEx(&controls);
    // Shell execution and the folder browser need COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // The dialog lives on the heap and is destroyed before COM is shut down.
    auto dialog = std::make_unique<MainDialog>(instance, edition, tickBudget);
    dialog->Run();
    dialog.reset();
    // Only a successful CoInitializeEx is balanced.
    if (SUCCEEDED(com)) CoUninitialize();
    // The exit code is 0 however the dialog was closed.
    return 0;
}

}  // namespace dravik
