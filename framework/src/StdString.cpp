// Wide text and text arrays of the plug-in boundary.
#include "StdString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace {

// Decodes UTF-8; malformed or truncated sequences become U+FFFD.
std::wstring DecodeUtf8(const char* s) {
    std::wstring out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    // Each pass consumes one lead byte and up to three continuation bytes, and appends exactly one
    // wide character.
    while (*p) {
        unsigned c = *p;
        int extra = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            out += static_cast<wchar_t>(c);
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1; cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2; cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3; cp = c & 0x07;
        } else {
            // A stray continuation byte or a lead byte of 0xF8 or above becomes U+FFFD and
            // consumes only that byte.
            out += L'\uFFFD';
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int k = 0; k < extra; ++k) {
            // A byte that is not a continuation byte is left unconsumed, so the next pass starts
            // on it. The terminating NUL fails this test too, so a truncated sequence never reads
            // past the end.
            if ((*p & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        // Overlong forms are rejected by the smallest value each length may encode: C0 80 decodes
        // to 0, which is below 0x80, and gives U+FFFD. Surrogates and values above 0x10FFFF are
        // rejected the same way.
        static const unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            out += L'\uFFFD';
        else
            out += static_cast<wchar_t>(cp);
    }
    return out;
}

// Only ASCII whitespace counts: space and tab, line feed, vertical tab, form feed and carriage
// return.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// Rewrites a format in the class library's wide conventions (%s and %c take
// wide text, %S, %hs and %hc narrow, I64 a 64-bit integer) into the C
// library's (%s narrow, %ls wide).
std::wstring TranslateFormat(const wchar_t* fmt) {
    std::wstring out;
    const wchar_t* p = fmt;
    while (*p) {
        if (*p != L'%') { out += *p++; continue; }
        out += *p++;
        if (*p == L'%') { out += *p++; continue; }
        while (*p && std::wcschr(L"-+ #0'", *p)) out += *p++;
        while (*p && (std::iswdigit(*p) || *p == L'*')) out += *p++;
        if (*p == L'.') {
            out += *p++;
            while (*p && (std::iswdigit(*p) || *p == L'*')) out += *p++;
        }
        std::wstring length;
        // "%I64d" becomes "%lld", "%I32d" becomes "%d", and a bare "I" becomes the size_t modifier
        // z.
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { length = L"ll"; p += 3; }
        else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { p += 3; }
        else if (p[0] == L'I') { length = L"z"; p += 1; }
        else {
            while (*p && std::wcschr(L"hlLjzt", *p)) length += *p++;
        }
        // A format that ends in the middle of a spec keeps its flags, width and length, then
        // stops.
        if (!*p) { out += length; break; }
        const wchar_t conv = *p++;
        switch (conv) {
        case L's':
        case L'c':
            // "%s" becomes "%ls" and "%hs" becomes "%s". "%ls" also stays "%ls", because the
            // collected length is not copied in this branch.
            if (length == L"h") out += conv;          // narrow
            else { out += L'l'; out += conv; }         // wide (default and 'l')
            break;
        case L'S':
            if (length == L"l") out += L"ls";
            else out += L's';                          // narrow
            break;
        case L'C':
            if (length == L"l") out += L"lc";
            else out += L'c';
            break;
        default:
            out += length;
            out += conv;
        }
    }
    return out;
}

std::wstring FormatV(const wchar_t* fmt, va_list args) {
    if (!fmt) return {};
    const std::wstring f = TranslateFormat(fmt);
    // A negative return from vswprintf also means the buffer was too small, so the buffer grows
    // fourfold for up to 16 tries. Each try works on its own va_copy, since a va_list is used up
    // by one call. If every try fails, the result is empty.
    std::vector<wchar_t> buf(256);
    for (int attempt = 0; attempt < 16; ++attempt) {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buf.data(), buf.size(), f.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) return std::wstring(buf.data(), n);
        buf.resize(buf.size() * 4);
    }
    return {};
}

}  // namespace

// A null pointer gives an empty string.
CString::CString(const char* s) : s_(s ? DecodeUtf8(s) : std::wstring()) {}

int CString::Find(const wchar_t* sub, int start) const {
    if (!sub) return -1;
    if (start < 0) start = 0;
    // Start may equal the length here, so an empty sub is found at the end, whereas the character
    // search below needs start below the length.
    if (start > GetLength()) return -1;
    const size_t at = s_.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(wchar_t c, int start) const {
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    const size_t at = s_.find(c, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t c) const {
    const size_t at = s_.rfind(c);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    // Count is clipped to what remains: "abcdef".Mid(4, 10) keeps 2 characters and gives "ef".
    count = std::min(count, GetLength() - first);
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    // Clamping keeps the size subtraction below from wrapping round when count exceeds the length.
    count = std::clamp(count, 0, GetLength());
    return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString& CString::MakeUpper() {
    // Each wchar_t is mapped on its own by towupper, under the current C locale.
    for (auto& c : s_) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::Trim() {
    size_t b = 0, e = s_.size();
    while (b < e && IsSpace(s_[b])) ++b;
    while (e > b && IsSpace(s_[e - 1])) --e;
    s_ = s_.substr(b, e - b);
    return *this;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
    if (!from || !*from) return 0;
    const std::wstring f(from), t(to ? to : L"");
    int n = 0;
    size_t at = 0;
    while ((at = s_.find(f, at)) != std::wstring::npos) {
        s_.replace(at, f.size(), t);
        // The search resumes after the inserted text, so a replacement that contains from cannot
        // loop: replacing "a" with "aa" in "a" gives "aa" and returns 1.
        at += t.size();
        ++n;
    }
    return n;
}

void CString::Format(const wchar_t* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    s_ = FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const wchar_t* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    s_ += FormatV(fmt, args);
    va_end(args);
}

std::string CString::utf8() const {
    std::string out;
    out.reserve(s_.size());
    for (wchar_t wc : s_) {
        auto c = static_cast<unsigned long>(wc);
        // Code points that are not valid become U+FFFD, encoded as three bytes. Each wchar_t is
        // encoded by itself, so each half of a surrogate pair is replaced on its own.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string CString::ansi() const {
    std::string out;
    out.reserve(s_.size());
    // Characters up to 0xFF are written as single Latin-1 bytes, and anything above becomes '?'.
    for (wchar_t c : s_) out += (static_cast<unsigned long>(c) > 0xFF) ? '?' : static_cast<char>(c);
    return out;
}

void AfxThrowInvalidArgException() { throw CInvalidArgException(); }

// Fields are counted from zero. For "a,b,c", i = 2 skips two separators and gives "c", while i = 3
// runs out of separators, empties piece and returns false. Empty fields are kept, so "a,,c" with i
// = 1 gives "".
bool AfxExtractSubString(CString& piece, const CString& text, int i, wchar_t sep) {
    if (i < 0) {
        piece.Empty();
        return false;
    }
    const std::wstring& s = text.wstr();
    size_t at = 0;
    for (; i > 0; --i) {
        const size_t next = s.find(sep, at);
        if (next == std::wstring::npos) {
            piece.Empty();
            return false;
        }
        at = next + 1;
    }
    const size_t end = s.find(sep, at);
    piece = CString(s.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at));
    return true;
}
