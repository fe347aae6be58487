// Output names from Order texts.
#include "BatchOutputNames.h"

#include <cctype>
#include <cstring>
#include <map>

// For example, " a/b. " becomes "a_b": the slash is replaced, then the spaces and dots at both
// ends are trimmed.
std::string SafeFileName(const std::string& order) {
    std::string out;
    for (const unsigned char c : order) {
        const bool refused = c < 0x20 || c == 0x7f || std::strchr("/\\:*?\"<>|", c);
        out += refused ? '_' : static_cast<char>(c);
    }
    const size_t a = out.find_first_not_of(" .");
    if (a == std::string::npos) return {};
    out = out.substr(a, out.find_last_not_of(" .") - a + 1);
    if (out.size() > 200) {
        size_t n = 200;
        while (n > 0 && (static_cast<unsigned char>(out[n]) & 0xC0) == 0x80) --n;
        out.resize(n);
        const size_t end = out.find_last_not_of(" .");
        out.resize(end == std::string::npos ? 0 : end + 1);
    }
    return out;
}

void NameOutputs(std::vector<BatchRow>& rows) {
    std::map<std::string, int> taken;  // folded name -> line of the row that has it
    for (auto& row : rows) {
        if (!row.error.empty()) continue;
        row.name = SafeFileName(row.order);
        if (row.name.empty()) row.name = "row-" + std::to_string(row.line);
        std::string folded = row.name;
        for (auto& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto it = taken.find(folded);
        if (it != taken.end())
            row.clashWith = it->second;
        else
            taken.emplace(folded, row.line);
    }
}
