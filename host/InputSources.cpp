// KEY=VALUE words, catalog rows and parameter files.
#include "InputSources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The six characters isspace treats as white space in the C locale.
const char kSpace[] = " \t\r\n\v\f";

// White space alone gives an empty text; otherwise the span from the first to the last non-space
// character is kept.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(kSpace);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(kSpace) - a + 1);
}

// Every tab starts a column: "a\t\tb" gives "a", "" and "b", and a trailing tab adds an empty last
// column.
std::vector<std::string> SplitTabs(const std::string& text) {
    std::vector<std::string> cols;
    size_t at = 0;
    for (;;) {
        const size_t tab = text.find('\t', at);
        cols.push_back(text.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return cols;
        at = tab + 1;
    }
}

// rfind at position 0 tests for the prefix "ad_".
bool IsAttributeKey(const std::string& key) {
    return key == "ClassType" || key.rfind("ad_", 0) == 0;
}

}  // namespace

// Only a ClassType value is checked; any other value is stored as sent.
std::string AddPair(const std::string& key, const std::string& value, BuildRequest& r) {
    if (key == "ClassType" && !IsClassNumber(value))
        return "ClassType needs a whole number, not '" + value + "'";
    (IsAttributeKey(key) ? r.attributes : r.dimensions).push_back({key, value});
    return {};
}

// One sign is allowed, but a sign alone fails: "-" keeps i at 0 and '-' is no digit. The length
// cap counts the sign, so "-123456789" passes and "12345678901" fails.
bool IsClassNumber(const std::string& s) {
    size_t i = (s.size() > 1 && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return s.size() < 11;
}

std::string AddWord(const std::string& word, BuildRequest& r) {
    const size_t eq = word.find('=');
    // "=5" is rejected for its empty key; "A=" is accepted with an empty value.
    if (eq == std::string::npos || eq == 0) return "expected KEY=VALUE, got '" + word + "'";
    return AddPair(word.substr(0, eq), word.substr(eq + 1), r);
}

std::string AddCatalogRow(const std::string& text, BuildRequest& r) {
    std::string row = text;
    while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.pop_back();
    const std::string trimmed = Trim(row);
    if (trimmed.empty()) return "--row needs a catalog row, got an empty text";
    if (trimmed[0] == '#') return "--row got a comment line of the catalog, not a component";

    std::string classType, type, order, words;
    // Any tab selects the tab layout. Otherwise the row splits on white space, making Type and
    // Order single words and leaving the rest as words.
    if (row.find('\t') != std::string::npos) {
        const std::vector<std::string> cols = SplitTabs(row);
        // Three columns are a row without KEY=VALUE words.
        if (cols.size() != 4 && cols.size() != 3)
            return "--row needs the catalog's columns ClassType, Type, Order and KEY=VALUE words "
                   "separated by tabs; got " + std::to_string(cols.size()) + " columns";
        classType = Trim(cols[0]);
        // Type and Order keep their spaces in the tab layout, unlike ClassType.
        type = cols[1];
        order = cols[2];
        if (cols.size() == 4) words = cols[3];
    } else {
        std::istringstream in(row);
        if (!(in >> classType >> type >> order))
            return "--row needs ClassType, Type, Order and KEY=VALUE words, got '" + trimmed + "'";
        std::getline(in, words);
    }
    if (!IsClassNumber(classType))
        return "--row needs a whole ClassType number first, not '" + classType + "'";
    // Catches rows whose words slid into Type or Order, as "12 D=5 L=3" would put "D=5" into Type.
    if (type.find('=') != std::string::npos || order.find('=') != std::string::npos)
        return "--row needs ClassType, Type and Order before the KEY=VALUE words";
    // These go in before the words, so a later word with the same key wins when LastValue reads
    // the last pair.
    r.attributes.push_back({"ClassType", classType});
    r.dimensions.push_back({"Type", type});
    r.dimensions.push_back({"Order", order});
    std::istringstream in(words);
    std::string word;
    // The first bad word stops the row; the pairs before it stay in r.
    while (in >> word) {
        const std::string why = AddWord(word, r);
        if (!why.empty()) return "--row: " + why;
    }
    return {};
}

std::string AddParamsFile(const std::string& path, BuildRequest& r) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) return "cannot read " + path + ": " + std::strerror(errno);
    }
    // "-" reads standard input, which leaves the unopened file stream unused.
    std::istream& in = path == "-" ? std::cin : file;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        const size_t eq = text.find('=');
        // A line without '=', or with nothing before it, gives an empty key and fails with its
        // line number.
        const std::string key = eq == std::string::npos ? std::string() : Trim(text.substr(0, eq));
        if (key.empty())
            return path + ":" + std::to_string(number) + ": expected KEY=VALUE, got '" + text + "'";
        const std::string why = AddPair(key, Trim(text.substr(eq + 1)), r);
        if (!why.empty()) return path + ":" + std::to_string(number) + ": " + why;
    }
    // A clean end of file ends the loop without error; only bad() marks a read failure.
    if (in.bad()) return "cannot read " + path + ": " + std::strerror(errno);
    return {};
}
