/*
 * Judges a silent run's result file as succeeded, failed or not finished, from its second line
 * alone.
 */
#include "result_file.h"

#include <cctype>

#include "text_util.h"

namespace dravik {

namespace {

const char kResultCode[] = "ResultCode=";

bool IsWholeNumber(const std::string& text) {
    // An optional sign followed by at least one digit; "" and "-" alone are not numbers.
    std::string::size_type i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

RunResult JudgeResultText(const std::string& text) {
    const auto firstEnd = text.find('\n');
    // Without a newline, the second line has not begun.
    if (firstEnd == std::string::npos) return RunResult::Pending;
    const auto secondEnd = text.find('\n', firstEnd + 1);
    // The second line runs to the next newline or to the end of the text. Trimming drops the "\r"
    // of Windows line ends.
    const std::string line = Trim(text.substr(
        firstEnd + 1, secondEnd == std::string::npos ? std::string::npos : secondEnd - firstEnd - 1));

    // Only this exact text is success: "ResultCode=00" fails this test and is then judged Failure
    // below.
    if (line == "ResultCode=0") return RunResult::Success;
    const auto at = line.find(kResultCode);
    if (at == std::string::npos) return RunResult::Pending;
    // sizeof counts the terminating NUL, hence the minus one. A value of "-3" gives Failure, while
    // "" or "abc" give Pending.
    return IsWholeNumber(line.substr(at + sizeof(kResultCode) - 1)) ? RunResult::Failure
                                                                     : RunResult::Pending;
}

}  // namespace dravik
