/*
 * Helpers that let the driver watch and work another process's windows: UTF-8 conversion and line
 * output, finding a process's visible dialogs, sorting them into message, version and
 * folder-browser boxes, reading list cells and tree items, clicking a list heading, and screen
 * capture. Messages whose argument is a pointer must point into the target process, so CellText,
 * SelectFolder and ClickHeading allocate a block there, write the request, send the message, read
 * the reply back and free the block. Window texts come through fixed buffers, so long texts are
 * cut short.
 */
#include "drive_windows.h"

#include <commctrl.h>
#include <shlobj.h>

namespace drive {

// Two calls: the first, with no buffer, returns the byte count, the second fills the string; for
// example a single "é" gives a size of 2. Empty input returns at once, since a zero length makes
// the conversion call fail.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size);
    return out;
}

// Goes straight to the standard output handle with WriteFile, so each line is written when called
// and lines keep their order without any runtime buffer.
void Out(const std::wstring& line) {
    const std::string bytes = Utf8(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// At most 1023 characters come back; longer text is cut, and a null window gives an empty string
// because the buffer starts zeroed.
std::wstring TextOf(HWND window) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1024);
    return buffer;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Null, hidden or disabled controls give false; callers use this to decide between clicking and
// reporting "refused".
bool Usable(HWND control) { return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control); }

namespace {

// Carries the wanted process id into the EnumWindows callback and collects the top-level windows
// that process owns.
struct ProcessWindows {
    DWORD process;
    std::vector<HWND> found;
};

// Returning TRUE keeps the enumeration going over every top-level window.
BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
    auto* windows = reinterpret_cast<ProcessWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows->process) windows->found.push_back(window);
    return TRUE;
}

// Direct children only, in z-order; controls nested inside a child are not visited.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// BS_TYPEMASK strips the other style bits, so a radio button with extra styles such as BS_PUSHLIKE
// still counts.
bool IsRadio(HWND control) {
    if (ClassOf(control) != L"Button") return false;
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// Radio buttons count too, so ControlLine reports a check state for them as well; three-state
// boxes do not.
bool IsCheckable(HWND control) {
    if (ClassOf(control) != L"Button") return false;
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// A copy of a text in another process, freed when it goes.
class RemoteText {
public:
    // When the write fails the block is released at once and get() returns null, so callers test a
    // single value.
    RemoteText(HANDLE process, const std::wstring& text) : process_(process) {
        const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
        at_ = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (at_ != nullptr && !WriteProcessMemory(process, at_, text.c_str(), bytes, nullptr)) {
            VirtualFreeEx(process, at_, 0, MEM_RELEASE);
            at_ = nullptr;
        }
    }
    ~RemoteText() {
        if (at_ != nullptr) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    }
    // Copying is deleted so the remote block is freed exactly once.
    RemoteText(const RemoteText&) = delete;
    RemoteText& operator=(const RemoteText&) = delete;
    void* get() const { return at_; }

private:
    HANDLE process_;
    void* at_ = nullptr;
};

}  // namespace

// Keeps only visible windows of the standard dialog class "#32770"; hidden dialogs are left out.
std::vector<HWND> DialogsOf(DWORD process) {
    ProcessWindows windows{process, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> dialogs;
    for (HWND window : windows.found) {
        if (ClassOf(window) == L"#32770" && IsWindowVisible(window)) dialogs.push_back(window);
    }
    return dialogs;
}

// The LVITEMW and its text buffer share one block in the target, with pszText pointing just past
// the structure, so the list writes the text where ReadProcessMemory can fetch it. One character
// less is read so the zeroed local buffer keeps a terminator; a failed allocation gives "?".
std::wstring CellText(HANDLE process, HWND list, int item, int subItem) {
    const SIZE_T textChars = 512;
    void* remote = VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textChars * sizeof(wchar_t),
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return L"?";
    LVITEMW cell = {};
    cell.iSubItem = subItem;
    cell.cchTextMax = textChars;
    cell.pszText = reinterpret_cast<LPWSTR>(static_cast<char*>(remote) + sizeof(LVITEMW));
    WriteProcessMemory(process, remote, &cell, sizeof(cell), nullptr);
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(remote));
    wchar_t text[textChars] = {};
    ReadProcessMemory(process, cell.pszText, text, sizeof(text) - sizeof(wchar_t), nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

// Builds lines such as "1018 visible disabled unchecked <text>", or "1020 missing" when the dialog
// has no such control.
std::wstring ControlLine(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) return std::to_wstring(id) + L" missing";
    std::wstring line = std::to_wstring(id);
    line += IsWindowVisible(control) ? L" visible" : L" hidden";
    line += IsWindowEnabled(control) ? L" enabled" : L" disabled";
    if (IsCheckable(control)) {
        line += SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? L" checked" : L" unchecked";
    }
    return line + L" " + TextOf(control);
}

// A tree view among the direct children wins, even beside radio buttons; otherwise any radio
// button makes it a version box, and anything else is a message box.
BoxKind KindOf(HWND box) {
    bool radio = false;
    for (HWND child : Children(box)) {
        if (ClassOf(child) == L"SysTreeView32") return BoxKind::FolderBrowser;
        radio = radio || IsRadio(child);
    }
    return radio ? BoxKind::Version : BoxKind::Message;
}

// A version box gives its title, then every visible static text joined, then visible radios as
// "id=text", comma-separated, with "*" after the checked one, e.g. "VERSION T|text|7=A,8=B*".
std::wstring Describe(HWND box) {
    switch (KindOf(box)) {
        case BoxKind::Message:
            return L"MESSAGE " + TextOf(GetDlgItem(box, 0xFFFF));
        case BoxKind::Version: {
            std::wstring line = L"VERSION " + TextOf(box) + L"|";
            std::wstring radios;
            for (HWND child : Children(box)) {
                if (!IsWindowVisible(child)) continue;
                if (IsRadio(child)) {
                    if (!radios.empty()) radios += L",";
                    radios += std::to_wstring(GetDlgCtrlID(child)) + L"=" + TextOf(child);
                    if (SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED) radios += L"*";
                } else if (ClassOf(child) == L"Static") {
                    line += TextOf(child);
                }
            }
            return line + L"|" + radios;
        }
        case BoxKind::FolderBrowser: {
            std::wstring line = L"BROWSE " + TextOf(box) + L"|";
            for (HWND child : Children(box)) {
                if (IsWindowVisible(child) && ClassOf(child) == L"Static" && !TextOf(child).empty()) {
                    line += TextOf(child);
                }
            }
            return line;
        }
    }
    return L"?";
}

// With wParam TRUE, BFFM_SETSELECTIONW takes lParam as a path string, which must live in the
// browser's process, hence RemoteText. The caret item's name is returned so the caller can compare
// it with the folder's last component; "" means nothing selected, "?" a failed allocation.
std::wstring SelectFolder(HANDLE process, HWND browser, const std::wstring& folder) {
    const RemoteText path(process, folder);
    if (path.get() == nullptr) return L"?";
    SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.get()));

    // The name of the tree item now selected.
    HWND tree = nullptr;
    for (HWND child : Children(browser))
        if (ClassOf(child) == L"SysTreeView32") tree = child;
    // When no tree view is found, tree stays null, the send returns zero and the result is "".
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item == nullptr) return L"";
    const SIZE_T textChars = 260;
    void* remote = VirtualAllocEx(process, nullptr, sizeof(TVITEMW) + textChars * sizeof(wchar_t),
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return L"?";
    TVITEMW query = {};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.cchTextMax = textChars;
    query.pszText = reinterpret_cast<LPWSTR>(static_cast<char*>(remote) + sizeof(TVITEMW));
    WriteProcessMemory(process, remote, &query, sizeof(query), nullptr);
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote));
    wchar_t text[textChars] = {};
    ReadProcessMemory(process, query.pszText, text, sizeof(text) - sizeof(wchar_t), nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

// The heading's rectangle is fetched through target memory because HDM_GETITEMRECT writes its
// answer through the lParam pointer.
bool ClickHeading(HANDLE process, HWND list, int column) {
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (header == nullptr || remote == nullptr) return false;
    RECT item = {};
    const bool found = SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(remote)) &&
                       ReadProcessMemory(process, remote, &item, sizeof(item), nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    if (!found) return false;
    // Near the heading's left end, inside the list's visible part and clear of
    // the divider that resizes the column before it.
    const LPARAM at = MAKELPARAM(item.left + 16, (item.top + item.bottom) / 2);
    // Header client coordinates: for a heading whose left edge is 100 and that spans 0 to 24
    // vertically, the click lands at (116, 12).
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(header, WM_LBUTTONUP, 0, at);
    return true;
}

// Copies what is on the screen in that area, so any window covering it appears in the picture; an
// empty or inverted rectangle gives an empty picture.
Picture Capture(const RECT& area) {
    Picture picture;
    picture.width = area.right - area.left;
    picture.height = area.bottom - area.top;
    if (picture.width <= 0 || picture.height <= 0) return {};
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, area.left, area.top, SRCCOPY);
    // Makes sure the BitBlt has finished before the section's bits are read directly.
    GdiFlush();
    // The 32-bit section holds blue, green, red and a spare byte per pixel; the loop repacks to
    // three RGB bytes, so bytes 10,20,30,0 become 30,20,10.
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(picture.width) * picture.height; ++i) {
        picture.rgb[i * 3] = bgrx[i * 4 + 2];
        picture.rgb[i * 3 + 1] = bgrx[i * 4 + 1];
        picture.rgb[i * 3 + 2] = bgrx[i * 4];
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace drive
