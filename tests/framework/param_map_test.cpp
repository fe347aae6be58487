// Number parsing and the parameter map of the entry points.
#include <gtest/gtest.h>

#include <cmath>

#include "ParamMap.h"
#include "cstring_print.h"

namespace {

// Builds a CStringArray in brace order; it feeds ReadPairs its names and values.
CStringArray Array(std::initializer_list<const wchar_t*> items) {
    CStringArray a;
    for (const auto* s : items) a.Add(s);
    return a;
}

}  // namespace

// Leading whitespace (space, tab, CR, LF) and one sign are skipped. Digits around an optional
// point follow, then an exponent only if digits come after it, so "7e+" gives 7. Hex, inf and nan
// give 0, a comma stops the number, and underflow gives 0.
TEST(ParseDouble, LongestDecimalPrefix) {
    struct Case {
        const wchar_t* text;
        double value;
    };
    const Case cases[] = {
        {L"12.5", 12.5},    {L"12.5mm", 12.5},  {L"  \t-3", -3},     {L"+4.", 4},
        {L".5", 0.5},       {L"-.25e1", -2.5},  {L"1e3", 1000},      {L"1E-2x", 0.01},
        {L"7e", 7},         {L"7e+", 7},        {L"abc", 0},         {L"", 0},
        {L".", 0},          {L"-", 0},          {L".e5", 0},         {L"1,5", 1},
        {L"0x1A", 0},       {L"inf", 0},        {L"nan", 0},         {L"--1", 0},
        {L"1e-400", 0},     {L"3.7.1", 3.7},    {L"\n\r 8", 8},      {L"0.1", 0.1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << CString(c.text).utf8();
    // Overflow gives signed HUGE_VAL; 400 nines overflow too.
    EXPECT_EQ(ParseDouble(L"1e999"), HUGE_VAL);
    EXPECT_EQ(ParseDouble(L"-1e999"), -HUGE_VAL);
    // 1e-7 times 1e-400 underflows to 0.
    EXPECT_EQ(ParseDouble(L"0.0000001e-400"), 0.0);
    EXPECT_EQ(ParseDouble(std::wstring(400, L'9').c_str()), HUGE_VAL);
}

// The prefix stops at '.', 'e' or 'x', and the sign must touch the digits. Out-of-range values
// clamp to the int limits; the minimum is written -2147483647 - 1 because 2147483648 is not an int
// literal.
TEST(ParseInt, DecimalIntegerPrefix) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {
        {L"13", 13},          {L" 13abc", 13},  {L"-4", -4},           {L"+7", 7},
        {L"13.9", 13},        {L"1e1", 1},      {L"0x0D", 0},          {L"abc", 0},
        {L"", 0},             {L"- 1", 0},      {L"2147483647", 2147483647},
        {L"99999999999", 2147483647},           {L"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << CString(c.text).utf8();
}

// Whitespace may surround the number, but any other trailing character, empty text or a text with
// no digits gives false.
TEST(IsWholeNumber, NothingAfterTheNumber) {
    EXPECT_TRUE(IsWholeNumber(L" 12.5 "));
    EXPECT_TRUE(IsWholeNumber(L"-1e3"));
    EXPECT_FALSE(IsWholeNumber(L"12mm"));
    EXPECT_FALSE(IsWholeNumber(L""));
    EXPECT_FALSE(IsWholeNumber(L"abc"));
}

// Names pair with values by index, and the seventh value "extra" has no name and is dropped.
TEST(ParamMap, PairsKeysAndCapturedTexts) {
    ParamMap m;
    m.ReadPairs(Array({L"D", L"Type", L"D", L"l", L"Order", L"L"}),
                Array({L"5", L"DRUMO", L"6", L"3", L"DRUMO8-40-35", L"80", L"extra"}));
    EXPECT_EQ(m.Get(L"D"), 6);          // last duplicate wins
    EXPECT_EQ(m.Get(L"l"), 3);          // case-sensitive keys
    EXPECT_EQ(m.Get(L"L"), 80);
    // Type and Order are also kept as the texts they were sent with.
    EXPECT_EQ(m.Type(), CString(L"DRUMO"));
    EXPECT_EQ(m.Order(), CString(L"DRUMO8-40-35"));
    EXPECT_TRUE(m.Contains(L"Type"));   // the texts enter the map too...
    EXPECT_EQ(m.Get(L"Type"), 0);       // ...as the number they start with
    EXPECT_FALSE(m.Contains(L"W"));
    // Get inserts an absent key with 0, so Contains turns true afterwards.
    EXPECT_EQ(m.Get(L"W"), 0);          // absent: 0.0, and now present
    EXPECT_TRUE(m.Contains(L"W"));
}

TEST(ParamMap, LastTypeTextWinsAndNumericTypeEntersTheMap) {
    ParamMap m;
    // "8B" is kept whole as the Type text and enters the map as 8. No Order pair was sent, so
    // Order is empty.
    m.ReadPairs(Array({L"Type", L"Type"}), Array({L"A", L"8B"}));
    EXPECT_EQ(m.Type(), CString(L"8B"));
    EXPECT_EQ(m.Get(L"Type"), 8);
    EXPECT_TRUE(m.Order().IsEmpty());
}

TEST(ParamMap, FewerValuesThanNamesRaises) {
    ParamMap m;
    // Fewer values than names throws; zero names with a surplus value does not.
    EXPECT_THROW(m.ReadPairs(Array({L"D", L"L"}), Array({L"5"})), CInvalidArgException);
    ParamMap empty;
    EXPECT_NO_THROW(empty.ReadPairs(Array({}), Array({L"5"})));
}

// "l" was read but is marked unused, so it is reported. "Q" was never read. "never-sent" and
// "Type" are not reported.
TEST(ParamMap, UnusedKeysAreSentKeysNeverRead) {
    ParamMap m;
    m.ReadPairs(Array({L"L", L"l", L"ll", L"Type", L"Q", L"l"}),
                Array({L"80", L"5", L"40", L"X", L"1", L"6"}));
    m.Get(L"L");
    m.Get(L"l");
    m.Get(L"ll");
    m.MarkUnused(L"l");
    m.MarkUnused(L"never-sent");
    const auto unused = m.UnusedKeys();
    ASSERT_EQ(unused.size(), 2u);
    // "l" was sent twice (indexes 1 and 5) but is listed once, ahead of "Q" at index 4.
    EXPECT_EQ(unused[0], CString(L"l"));  // once, at its first position
    EXPECT_EQ(unused[1], CString(L"Q"));
}
