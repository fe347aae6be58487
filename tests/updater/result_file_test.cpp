// How the text of a silent run's result file is judged.
#include <gtest/gtest.h>

#include "result_file.h"

namespace dravik {
namespace {

TEST(ResultFile, IsJudgedBySecondLineOnly) {
    struct Case {
        const char* text;
        RunResult expected;
    };
    // Only line two decides: ResultCode=0 is Success even with spaces, tabs or CR around it,
    // without a final newline, and with a different code on a later line, while any other number,
    // signed either way, and text before the key both give Failure.
    const Case cases[] = {
        {"[ResponseResult]\nResultCode=0\n", RunResult::Success},
        {"[ResponseResult]\r\n  ResultCode=0 \t\r\n", RunResult::Success},
        {"[ResponseResult]\nResultCode=0", RunResult::Success},
        {"[ResponseResult]\nResultCode=0\nResultCode=-3\n", RunResult::Success},
        {"[ResponseResult]\nResultCode=-3\n", RunResult::Failure},
        {"[ResponseResult]\nResultCode=1603", RunResult::Failure},
        {"[ResponseResult]\nResultCode=+2\n", RunResult::Failure},
        {"[ResponseResult]\nLast ResultCode=5\n", RunResult::Failure},
        // Still being written, or not a result at all.
        {"[ResponseResult]\nResultCode=\n", RunResult::Pending},
        {"[ResponseResult]\nResultCode=-", RunResult::Pending},
        {"[ResponseResult]\nResultCode=ok\n", RunResult::Pending},
        {"[ResponseResult]\nResultCode=1 2\n", RunResult::Pending},
        {"[ResponseResult]\n", RunResult::Pending},
        {"[ResponseResult]", RunResult::Pending},
        {"", RunResult::Pending},
        {"[ResponseResult]\nresultcode=0\n", RunResult::Pending},
        {"ResultCode=0\n[ResponseResult]\n", RunResult::Pending},
        {"[ResponseResult]\n\n\n\nResultCode=0\n", RunResult::Pending},
    };
    for (const Case& c : cases) {
        // Pending covers an empty value, a lone sign, words, two numbers, a lower-case key, and a
        // missing or blank second line, which is how a half-written file is told apart from a
        // finished one.
        EXPECT_EQ(JudgeResultText(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace dravik
