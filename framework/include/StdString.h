// Wide-character text and growable text arrays at the plug-in boundary, with
// the familiar class-library semantics: 0-based indexes, Find returning -1 when
// absent, Mid/Left/Right clamped to the text, appending with +=. Format and
// AppendFormat read their format the class library's way: %s and %c take wide
// text (const wchar_t*, so pass CString through c_str()), %hs/%S narrow text,
// %I64d a 64-bit integer.
#pragma once

#include <cstdarg>
#include <stdexcept>
#include <string>
#include <vector>

#include "PluginExport.h"

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : s_(s ? s : L"") {}
    CString(const std::wstring& s) : s_(s) {}
    CString(const char* s);  // narrow text, read as UTF-8
    CString(wchar_t c, int n) : s_(n > 0 ? n : 0, c) {}

    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    wchar_t GetAt(int i) const { return (i >= 0 && i < GetLength()) ? s_[i] : L'\0'; }
    wchar_t operator[](int i) const { return GetAt(i); }

    // Index of the first occurrence at or after start, -1 when absent.
    int Find(const wchar_t* sub, int start = 0) const;
    int Find(wchar_t c, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    int Compare(const wchar_t* o) const { return s_.compare(o ? o : L""); }
    CString& MakeUpper();
    CString& Trim();
    int Replace(const wchar_t* from, const wchar_t* to);
    void Format(const wchar_t* fmt, ...);
    void AppendFormat(const wchar_t* fmt, ...);

    CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
    CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
    CString& operator+=(const wchar_t* o) { s_ += (o ? o : L""); return *this; }
    CString& operator+=(wchar_t c) { s_ += c; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.s_ + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.s_); }
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator!=(const CString& a, const CString& b) { return a.s_ != b.s_; }
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }

    const wchar_t* c_str() const { return s_.c_str(); }
    operator const wchar_t*() const { return s_.c_str(); }
    const std::wstring& wstr() const { return s_; }
    std::string utf8() const;
    // Text in the single-byte code page used for glyph lookup: characters
    // above 0xFF become '?'.
    std::string ansi() const;

private:
    std::wstring s_;
};

class CStringArray {
public:
    int GetSize() const { return static_cast<int>(v_.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return v_.empty(); }
    int Add(const CString& s) { v_.push_back(s); return GetSize() - 1; }
    void RemoveAll() { v_.clear(); }
    void SetSize(int n) { v_.resize(n > 0 ? n : 0); }
    // Out-of-range access throws std::out_of_range (never undefined behaviour).
    const CString& GetAt(int i) const { return v_.at(static_cast<size_t>(i)); }
    CString& ElementAt(int i) { return v_.at(static_cast<size_t>(i)); }
    void SetAt(int i, const CString& s) { v_.at(static_cast<size_t>(i)) = s; }
    const CString& operator[](int i) const { return GetAt(i); }
    CString& operator[](int i) { return ElementAt(i); }

private:
    std::vector<CString> v_;
};

// Raised by an entry point for malformed argument arrays.
class KELVARA_EXPORT CInvalidArgException : public std::invalid_argument {
public:
    CInvalidArgException() : std::invalid_argument("invalid argument: malformed parameter arrays") {}
};
[[noreturn]] void AfxThrowInvalidArgException();

// Piece i of text split at sep (pieces counted from 0); false when text has
// fewer pieces.
bool AfxExtractSubString(CString& piece, const CString& text, int i, wchar_t sep);
