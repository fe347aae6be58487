// The entry-point steps shared by every plug-in, on a small record and a
// dispatch written for the test.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EntryPoint.h"
#include "cstring_print.h"

namespace {

// Adds the literals in order; an empty list gives an empty array, which is how a call sends no
// values at all.
CStringArray Array(std::initializer_list<const wchar_t*> items) {
    CStringArray a;
    for (const auto* s : items) a.Add(s);
    return a;
}

// Copies every entry to std::wstring so EXPECT_EQ can compare and print whole lists.
std::vector<std::wstring> Items(const CStringArray& a) {
    std::vector<std::wstring> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i).wstr());
    return out;
}

// ClassType starts at -1, so a call that sends no ClassType attribute falls into the unknown
// branch of TinyDispatch.
struct TinyRecord {
    int ClassType = -1;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;
    double D = 0;
    int flag = 0;
    double OutPos[3] = {0, 0, 0};
    CString Type, Order, Message;
};

// Reads only D, yet UnusedSentKeys does not report Type, so the entry point consumes Type outside
// this intake.
void TinyIntake(ParamMap& m, TinyRecord& r) { r.D = m[L"D"]; }
// Receives the keys the generic reader does not handle itself; the key match is exact, and any key
// other than flag is dropped.
void TinyAttribute(const CString& key, const CString& value, TinyRecord& r) {
    if (key == CString(L"flag")) r.flag = ParseInt(value);
}

// Class 1 moves the position and reports D; class 2 throws; others are unknown.
void TinyDispatch(asm_model*& out, TinyRecord& r) {
    // Cleared first on every path, so the entry point ends with a null model even when nothing is
    // built.
    out = nullptr;
    if (r.ClassType == 1) {
        // Only OutPos[0] is set; the tests see all three components copied into pos, so y and z
        // become 0 rather than keeping 8 and 9.
        r.OutPos[0] = r.D;
        // Ends each piece with ';' so SplitMessage yields "D=..." and "Type=..." as separate list
        // items.
        r.Message.Format(L"D=%g;Type=%s;", r.D, r.Type.c_str());
    } else if (r.ClassType == 2) {
        // The entry point catches this, so Run does not throw, and the output list reads "Error in
        // Build:" followed by what().
        throw std::runtime_error("out of memory for the pin");
    } else {
        r.Message = L"Without this type of program!;";
    }
}

struct Call {
    CStringArray names, values, attrNames, attrValues, outList;
    // A sentinel distinct from nullptr, so the tests can tell whether the entry point wrote the
    // model.
    asm_model* model = reinterpret_cast<asm_model*>(0x5a5a);  // never dereferenced
    // Nonzero start values show whether pos was overwritten.
    SPAposition pos{7, 8, 9};
    void Run() {
        RunEntryPoint<TinyRecord>(names, values, model, pos, attrNames, attrValues, outList,
                                  TinyIntake, TinyAttribute, TinyDispatch);
    }
};

}  // namespace

// Pieces split on ';' and stop at the first empty one. If the list already holds k entries, the
// first k pieces are skipped and the rest appended. For example, "A;B;C;" with {x} gives x, B, C.
TEST(SplitMessage, PiecesUntilTheFirstEmptyOne) {
    struct Case {
        const wchar_t* message;
        std::vector<std::wstring> before, after;
    };
    const Case cases[] = {
        {L"A;B;", {}, {L"A", L"B"}},
        {L"", {}, {}},
        {L";A;", {}, {}},
        {L"A;;B;", {}, {L"A"}},
        {L"A;B", {}, {L"A", L"B"}},          // last piece without ';' still counts
        {L"A;B;C;", {L"x"}, {L"x", L"B", L"C"}},  // k entries held: pieces from k on
        {L"A;", {L"x"}, {L"x"}},
        {L"A;B;", {L"x", L"y", L"z"}, {L"x", L"y", L"z"}},
    };
    for (const auto& c : cases) {
        CStringArray out;
        for (const auto& s : c.before) out.Add(s.c_str());
        SplitMessage(c.message, out);
        EXPECT_EQ(Items(out), c.after) << CString(c.message).utf8();
    }
}

// ClassType takes the leading digits of "13abc", giving 13. Colours are read as doubles, and flag
// and other go to TinyAttribute.
TEST(ReadAttributes, GenericKeysAndThePluginsOwn) {
    TinyRecord r;
    ReadAttributes(Array({L"ClassType", L"ad_ColorR", L"ad_ColorG", L"ad_ColorB", L"flag", L"other"}),
                   Array({L"13abc", L"255", L"128.5", L"-4", L"2", L"9"}), r, TinyAttribute);
    EXPECT_EQ(r.ClassType, 13);
    EXPECT_EQ(r.ad_ColorR, 255);  // taken as given, clamped only when colouring
    EXPECT_EQ(r.ad_ColorG, 128.5);
    EXPECT_EQ(r.ad_ColorB, -4);
    EXPECT_EQ(r.flag, 2);

    TinyRecord lower;
    // The generic key match is case sensitive, so "classtype" leaves the -1 default.
    ReadAttributes(Array({L"classtype"}), Array({L"13"}), lower, TinyAttribute);
    EXPECT_EQ(lower.ClassType, -1);
}

// A repeated name keeps the later value, "6.5x" reads as 6.5, and values beyond the names' count
// are ignored.
TEST(EntrySteps, BuildsFromTheParsedRecordAndSplitsTheMessage) {
    Call c;
    c.names = Array({L"D", L"Type", L"D"});
    c.values = Array({L"5", L"DRUMO", L"6.5x", L"ignored extra"});
    c.attrNames = Array({L"ClassType"});
    c.attrValues = Array({L"1", L"ignored extra"});
    c.Run();
    EXPECT_EQ(c.model, nullptr);
    EXPECT_EQ(c.pos.x(), 6.5);
    EXPECT_EQ(c.pos.y(), 0);
    EXPECT_EQ(Items(c.outList), (std::vector<std::wstring>{L"D=6.5", L"Type=DRUMO"}));
}

// Case 0 sends fewer values than names; case 1 sends fewer attribute values than attribute names.
// Either throws before model, pos or the output list is touched.
TEST(EntrySteps, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    for (int which = 0; which < 2; ++which) {
        Call c;
        c.names = Array({L"D", L"L"});
        c.values = Array(which == 0 ? std::initializer_list<const wchar_t*>{L"5"}
                                    : std::initializer_list<const wchar_t*>{L"5", L"6"});
        c.attrNames = Array({L"ClassType", L"ad_ColorR"});
        c.attrValues = Array(which == 1 ? std::initializer_list<const wchar_t*>{L"1"}
                                        : std::initializer_list<const wchar_t*>{L"1", L"2"});
        c.outList = Array({L"kept"});
        EXPECT_THROW(c.Run(), CInvalidArgException) << "case " << which;
        EXPECT_EQ(c.model, reinterpret_cast<asm_model*>(0x5a5a));
        EXPECT_EQ(c.pos.x(), 7);
        EXPECT_EQ(c.pos.z(), 9);
        EXPECT_EQ(Items(c.outList), std::vector<std::wstring>{L"kept"});
    }
}

// With no ClassType the unknown message comes back, minus its ';'. A throwing build is caught and
// reported, and the model is left null.
TEST(EntrySteps, UnknownClassAndAFailingBuild) {
    Call unknown;
    unknown.Run();  // no ClassType at all
    EXPECT_EQ(unknown.model, nullptr);
    EXPECT_EQ(unknown.pos.x(), 0);
    EXPECT_EQ(Items(unknown.outList), std::vector<std::wstring>{L"Without this type of program!"});

    Call failing;
    failing.attrNames = Array({L"ClassType"});
    failing.attrValues = Array({L"2"});
    EXPECT_NO_THROW(failing.Run());
    EXPECT_EQ(failing.model, nullptr);
    EXPECT_EQ(Items(failing.outList),
              std::vector<std::wstring>{L"Error in Build:out of memory for the pin"});
}

// Only Q is read by nobody; unequal name and value counts throw, as in RunEntryPoint.
TEST(EntrySteps, UnusedSentKeys) {
    const auto unused = UnusedSentKeys<TinyRecord>(Array({L"D", L"Q", L"Type"}),
                                                   Array({L"1", L"2", L"X"}), TinyIntake);
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(unused[0], CString(L"Q"));
    EXPECT_THROW((UnusedSentKeys<TinyRecord>(Array({L"D"}), Array({}), TinyIntake)),
                 CInvalidArgException);
}
