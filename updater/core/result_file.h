// The result file that a silent setup run writes: a section line, then
// "ResultCode=N" on the second line.
#pragma once

#include <string>

namespace dravik {

enum class RunResult { Success, Failure, Pending };

// Judges the text of a result file by its second line alone. A second line
// "ResultCode=" whose value is empty or not a whole number is taken for a
// file still being written.
RunResult JudgeResultText(const std::string& text);

}  // namespace dravik
