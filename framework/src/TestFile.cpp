/*
 * Reads a developer file into memory as lines and hands them out one at a time, and parses keys of
 * the form add[N] into slot indices.
 */
#include "TestFile.h"

#include <fstream>
#include <sstream>

bool TestFileLines::Open(const CString& windowsPath) {
    lines_.clear();
    next_ = 0;
    const std::string path = FindDeveloperFile(windowsPath);
    // Lines are already cleared, so a file that is not found leaves nothing to read.
    if (path.empty()) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::string line;
    while (std::getline(f, line)) {
        // Strips the CR of CRLF endings, then decodes each line as UTF-8.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(CString(line.c_str()));
    }
    return true;
}

CString TestFileLines::Next() {
    // Past the end an empty string is returned, which looks the same as an empty line.
    return next_ < lines_.size() ? lines_[next_++] : CString();
}

int TestFileAddSlot(const CString& key, int entries) {
    const int n = key.GetLength();
    if (n < 6 || key.Left(4) != CString(L"add[") || key.GetAt(n - 1) != L']') return -1;
    if (key.GetAt(4) == L'0' && n > 6) return -1;  // "add[04]" is not "add[4]"
    int index = 0;
    for (int i = 4; i < n - 1; ++i) {
        const wchar_t c = key.GetAt(i);
        // Stopping once index exceeds 1000 keeps the value below 10010, so it cannot overflow.
        if (c < L'0' || c > L'9' || index > 1000) return -1;
        index = index * 10 + (c - L'0');
    }
    return index < entries ? index : -1;
}
