// What keeps a part from being built from the dimensions it was given,
// collected into one message piece: "Cannot build <series>: K=0 is not above 0, ...".
// A builder (or its plug-in's table of rules) checks before any geometry is
// made, so a part that cannot be made comes back as no model and the reason.
#pragma once

#include <cmath>
#include <cwctype>
#include <functional>
#include <string>

#include "StdString.h"

// No component of these catalogs comes near this size (mm); anything larger
// is a typing slip, and the modelling layer refuses sizes beyond 1e6 mm anyway.
constexpr double kLargestSize = 10000;

class DimensionChecks {
public:
    explicit DimensionChecks(const wchar_t* series) : m_series(series) {}

    // The dimension must be above 0.
    void Positive(const wchar_t* key, double value) {
        if (value > 0) return;
        Add(Said(L"%s=%g is not above 0", key, value));
    }
    // A size of the part: above 0 and not beyond kLargestSize.
    void Size(const wchar_t* key, double value) {
        if (!(value > 0))
            Add(Said(L"%s=%g is not above 0", key, value));
        else if (!(value <= kLargestSize))
            Add(Said(L"%s=%g is beyond %g mm", key, value, kLargestSize));
    }
    // A size that may be 0 (a feature left out), never negative or beyond kLargestSize.
    void NotNegative(const wchar_t* key, double value) {
        if (!(value >= 0))
            Add(Said(L"%s=%g is below 0", key, value));
        else if (!(value <= kLargestSize))
            Add(Said(L"%s=%g is beyond %g mm", key, value, kLargestSize));
    }
    // Any sign, but a finite number not beyond kLargestSize either way.
    void Bounded(const wchar_t* key, double value) {
        if (!(std::fabs(value) <= kLargestSize)) Add(Said(L"%s=%g is beyond %g mm", key, value, kLargestSize));
    }
    // An angle in degrees from 0 up to, not including, a right angle.
    void Angle(const wchar_t* key, double value) {
        if (!(value >= 0 && value < 90)) Add(Said(L"%s=%g is not from 0 to below 90 degrees", key, value));
    }
    // Adds the text when the condition fails.
    void Require(bool condition, const CString& text) {
        if (!condition) Add(text);
    }
    bool Ok() const { return m_reasons.IsEmpty(); }
    // The message piece, without its closing ";".
    CString Reason() const { return CString(L"Cannot build ") + m_series + L": " + m_reasons; }

private:
    static CString Said(const wchar_t* fmt, const wchar_t* key, double value, double limit = 0) {
        CString t;
        t.Format(fmt, key, value, limit);
        return t;
    }
    void Add(const CString& text) {
        if (!m_reasons.IsEmpty()) m_reasons += L", ";
        m_reasons += text;
    }
    const wchar_t* m_series;
    CString m_reasons;
};

// The checks of one model class, as a plug-in's table holds them: the keys of
// each kind as words separated by spaces, named as the record's fields.
struct DimensionRule {
    int classType;
    const wchar_t* series;
    const wchar_t* sizes;        // above 0 and not beyond kLargestSize
    const wchar_t* notNegative;  // 0 or above, not beyond kLargestSize
    const wchar_t* angles;       // degrees, 0 up to below 90
    const wchar_t* bounded = nullptr;  // any sign, not beyond kLargestSize either way
};

// Calls each(field) for every word of a rule's list.
inline void ForEachRuleKey(const wchar_t* words, const std::function<void(const std::wstring&)>& each) {
    if (!words) return;
    std::wstring word;
    for (const wchar_t* c = words;; ++c) {
        if (*c && !std::iswspace(*c)) {
            word += *c;
            continue;
        }
        if (!word.empty()) each(word);
        word.clear();
        if (!*c) break;
    }
}

// Checks the record's fields by the rule. value(field) reads a field of the
// record; sentKey(field) names the key the user sent for it (the long key of
// an alternate pair while its control is set). Empty when the part can be
// built, else the message piece with its closing ";".
inline CString CheckByRule(const DimensionRule& rule,
                           const std::function<double(const std::wstring&)>& value,
                           const std::function<std::wstring(const std::wstring&)>& sentKey) {
    DimensionChecks checks(rule.series);
    ForEachRuleKey(rule.sizes, [&](const std::wstring& f) { checks.Size(sentKey(f).c_str(), value(f)); });
    ForEachRuleKey(rule.notNegative,
                   [&](const std::wstring& f) { checks.NotNegative(sentKey(f).c_str(), value(f)); });
    ForEachRuleKey(rule.angles, [&](const std::wstring& f) { checks.Angle(sentKey(f).c_str(), value(f)); });
    ForEachRuleKey(rule.bounded, [&](const std::wstring& f) { checks.Bounded(sentKey(f).c_str(), value(f)); });
    return checks.Ok() ? CString() : checks.Reason() + L";";
}
