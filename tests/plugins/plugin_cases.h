// The seven plug-in libraries and what each promises a host, one row per
// library: the tests of this folder run every row through the same checks,
// loading the library at run time as a host does. What differs between the
// libraries (the class list, the alternate keys, the messages of particular
// calls, the dimensions of a part that builds) is data of the row.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plugin_cases {

using Texts = std::vector<const wchar_t*>;

// One call answered with messages: the dimension pairs (the plug-in's
// everyday pairs, callNames/callValues, when absent), the attributes, what the
// output list holds before the call, and what it holds after.
struct AnsweredCall {
    Texts attrNames, attrValues;
    std::vector<std::wstring> messages;
    std::optional<Texts> names, values;
    Texts before;  // entries a host left in the output list
};

struct Alternate {
    int index;
    const char* control;  // null: not looked at
    const char* shortKey;
    const char* longKey;
};

// A call that builds: one named body at the origin, the output list as it
// was before the call.
struct BuiltCall {
    Texts names, values, attrNames, attrValues;
    std::wstring leafName;
    bool plainRoot = false;  // built with engraving off
    Texts before;
};

// Arrays of unequal length the entry refuses: values cut to the first,
// attribute values cut to the first, values empty.
struct MalformedCall {
    Texts names, values, attrNames, attrValues;
};

struct UnusedKeysCall {
    Texts names, values;
    std::vector<std::wstring> unused;
};

// What a catalog row of one Type says although its part is built: the same
// message count times.
struct KnownMessages {
    const char* type;
    int count;
    std::wstring message;
};

struct PluginCase {
    const char* name;     // library name, the description's name
    const char* library;  // path of the built library
    int entryNumber;      // N of CreateACISMoldN_JAP
    const char* catalog;  // file in catalog/

    // The class list: types 1..lastClassType but the gaps, in order.
    int classCount;
    int lastClassType;
    std::vector<int> gaps;
    std::vector<const char*> namePrefixes;              // every class name starts with one
    std::vector<std::pair<int, const char*>> atIndex;    // description index -> class name
    std::vector<std::pair<int, const char*>> byType;     // ClassType -> class name

    int alternateCount;  // -1: not looked at
    std::vector<Alternate> alternates;

    Texts callNames, callValues;  // the everyday pairs of the calls below
    std::vector<AnsweredCall> answered;
    MalformedCall malformed;
    UnusedKeysCall unusedKeys;
    std::optional<BuiltCall> built;
    std::vector<KnownMessages> knownMessages;
};

inline void PrintTo(const PluginCase& c, std::ostream* os) { *os << c.name; }

// Every row, in the order of the entry numbers.
const std::vector<PluginCase>& AllPlugins();

}  // namespace plugin_cases
