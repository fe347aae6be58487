// The developer test file: a parameter record from a small text file at a
// fixed path, for the hooks localShow and ReadDataFromInterface. Each plug-in
// with a file gives its table; the reading is the same for all.
//
// Layout, one item a line (UTF-8, CR LF or LF):
//   label, ClassType, label, Type text, label, count N,
//   then N entries: a key line, followed by a value line when the key is known.
// An unknown key reads no value, so its value line is taken as the next key.
// Reading past the end gives empty lines, which are unknown keys.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "DeveloperFiles.h"
#include "MessageBox.h"
#include "ParamMap.h"
#include "StdString.h"

template <class Record>
struct TestFileKey {
    const wchar_t* key;
    double Record::*real = nullptr;  // a number field
    int Record::*whole = nullptr;    // an integer field
    bool asInteger = false;          // the number field takes an integer ("12.7" gives 12)
};

template <class Record>
struct TestFileRules {
    const wchar_t* path;  // the fixed Windows path, below the developer folder
    const TestFileKey<Record>* keys;
    int keyCount;
    int addEntries;          // "add[0]" .. "add[addEntries - 1]" fill add
    bool reportUnknownKeys;  // an unknown key's text is shown in a message box
    int addCountAfter;       // addCount after the loop; -1 leaves it as the record starts it
};

// The lines of a test file, their ends (CR LF or LF) removed.
class TestFileLines {
public:
    // False when the file cannot be found or opened.
    bool Open(const CString& windowsPath);
    // The next line; empty past the end.
    CString Next();

private:
    std::vector<CString> lines_;
    size_t next_ = 0;
};

// The index n of a key "add[n]" below entries, else -1.
int TestFileAddSlot(const CString& key, int entries);

// Fills rec from the plug-in's test file. A file that cannot be opened shows
// the box "<path>open error!" and leaves rec as the record starts.
template <class Record>
void ReadTestFile(const TestFileRules<Record>& rules, Record& rec) {
    Record read;
    TestFileLines lines;
    if (!lines.Open(rules.path)) {
        ShowMessageBox(CString(rules.path) + L"open error!");
        rec = read;
        return;
    }
    lines.Next();
    read.ClassType = ParseInt(lines.Next());
    lines.Next();
    read.Type = lines.Next();
    lines.Next();
    const int count = ParseInt(lines.Next());
    const int addSize = static_cast<int>(std::size(read.add));
    for (int i = 0; i < count; ++i) {
        const CString key = lines.Next();
        const TestFileKey<Record>* known = nullptr;
        for (int k = 0; k < rules.keyCount && !known; ++k)
            if (key == CString(rules.keys[k].key)) known = &rules.keys[k];
        const int slot = known ? -1 : TestFileAddSlot(key, std::min(rules.addEntries, addSize));
        if (known) {
            const CString value = lines.Next();
            if (known->whole)
                read.*(known->whole) = ParseInt(value);
            else if (known->asInteger)
                read.*(known->real) = ParseInt(value);
            else
                read.*(known->real) = ParseDouble(value);
        } else if (slot >= 0) {
            read.add[slot] = lines.Next();
        } else if (rules.reportUnknownKeys) {
            ShowMessageBox(key);
        }
    }
    if (rules.addCountAfter >= 0) read.addCount = rules.addCountAfter;
    rec = read;
}
