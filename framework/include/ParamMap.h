// The parameter map of an entry point: key texts to doubles, read from the
// host's parallel name and value arrays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "StdString.h"

// Decimal number at the start of text, the way the C run time's wcstod reads
// it: leading white space skipped, then the longest prefix of the form
// [sign] digits [. digits] [e|E [sign] digits]; 0.0 when there is none.
// Only decimal notation counts ("0x1A" reads 0, "inf" and "nan" read 0.0).
// Out of range: ±HUGE_VAL on overflow, 0.0 (or a denormal) on underflow.
double ParseDouble(const CString& text);
// Decimal integer at the start of text, the way wcstol reads it in base 10:
// white space skipped, optional sign, digits; 0 when there are none;
// clamped to the 32-bit range.
int ParseInt(const CString& text);
// True when text, trimmed, is a number as a whole (nothing after the prefix
// that ParseDouble reads).
bool IsWholeNumber(const CString& text);

class ParamMap {
public:
    // Reads names[i] = values[i] for every i below the size of names (taken
    // when the loop starts). A key given twice keeps its last value; values
    // beyond the size of names are ignored. "Type" and "Order" also keep their
    // text. Raises CInvalidArgException when values is shorter than names.
    void ReadPairs(const CStringArray& names, const CStringArray& values);

    // The value of key; an absent key is inserted with 0.0.
    double Get(const wchar_t* key);
    double operator[](const wchar_t* key) { return Get(key); }

    // Marks a key whose value the intake read but then replaced (the short key
    // of an alternate pair when the long key wins).
    void MarkUnused(const wchar_t* key);
    // Keys sent by the host whose value never reached the record, in the
    // order they were first sent ("Type" and "Order" aside).
    std::vector<CString> UnusedKeys() const;

    bool Contains(const wchar_t* key) const { return map_.count(key ? key : L"") != 0; }
    const CString& Type() const { return type_; }
    const CString& Order() const { return order_; }

private:
    struct Entry {
        double value = 0.0;
        bool sent = false;
        bool used = false;
    };
    std::map<std::wstring, Entry> map_;
    std::vector<std::wstring> sent_;
    CString type_, order_;
};
