// What keeps a part from being built from the dimensions it was given,
// collected into one message piece: "Cannot build <series>: K=0 is not above 0, ...".
#pragma once

#include "StdString.h"

class MOC_Checks {
public:
    explicit MOC_Checks(const wchar_t* series) : m_series(series) {}

    // The dimension must be above 0.
    void Positive(const wchar_t* key, double value) {
        if (value > 0) return;
        CString t;
        t.Format(L"%s=%g is not above 0", key, value);
        Add(t);
    }
    // Adds the text when the condition fails.
    void Require(bool condition, const CString& text) {
        if (!condition) Add(text);
    }
    bool Ok() const { return m_reasons.IsEmpty(); }
    // The message piece, without its closing ";".
    CString Reason() const { return CString(L"Cannot build ") + m_series + L": " + m_reasons; }

private:
    void Add(const CString& text) {
        if (!m_reasons.IsEmpty()) m_reasons += L", ";
        m_reasons += text;
    }
    const wchar_t* m_series;
    CString m_reasons;
};
