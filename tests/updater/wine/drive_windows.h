// What the updater's test driver sees and does in another process's windows,
// as a user would: only visible, enabled controls are clicked.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace drive {

std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& text);
// One line on standard output, UTF-8.
void Out(const std::wstring& line);

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
bool Usable(HWND control);  // visible and enabled

// Visible dialog windows (class "#32770") of a process, top-level only.
std::vector<HWND> DialogsOf(DWORD process);

// Text of one list view cell of another process.
std::wstring CellText(HANDLE process, HWND list, int item, int subItem);

// "<id> visible|hidden enabled|disabled [checked|unchecked] <text>"
std::wstring ControlLine(HWND dialog, int id);

enum class BoxKind { Message, Version, FolderBrowser };
BoxKind KindOf(HWND box);
// One line describing a message box, version dialog or folder browser:
//   MESSAGE <text>
//   VERSION <caption>|<prompt>|<id>=<text>[*],...   (* marks the checked one)
//   BROWSE <caption>|<texts>
std::wstring Describe(HWND box);

// Selects a folder in another process's folder browser; the name of the
// tree item then selected.
std::wstring SelectFolder(HANDLE process, HWND browser, const std::wstring& folder);

// Clicks a column heading of another process's list view.
bool ClickHeading(HANDLE process, HWND list, int column);

// Pixels of a screen rectangle, RGB rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};
Picture Capture(const RECT& area);

}  // namespace drive
