// The rows of a batch: the components of a catalog file, one a line.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct BatchRow {
    int line = 0;       // the row's line in the file, from 1
    std::string text;   // the line as it stands, end-of-line characters removed
    std::string order;  // its Order text
    std::string error;  // why the row cannot be built, or empty
    std::string name;   // the output name stem, from the Order text
    int clashWith = 0;  // the line of an earlier row with the same output name, or 0
};

// Every line of in that is not empty and not a comment ('#'), read as a
// catalog row (ClassType, Type, Order, KEY=VALUE words).
std::vector<BatchRow> ReadBatchRows(std::istream& in);

// Only the rows of shard i of n (1 <= i <= n): those whose place among the
// rows, counted from 0, is i-1 modulo n.
std::vector<BatchRow> ShardRows(const std::vector<BatchRow>& rows, int i, int n);
