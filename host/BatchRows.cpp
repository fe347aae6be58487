// Reading the rows of a batch.
#include "BatchRows.h"

#include "BatchOutputNames.h"
#include "BuildRequest.h"
#include "InputSources.h"

std::vector<BatchRow> ReadBatchRows(std::istream& in) {
    std::vector<BatchRow> rows;
    std::string line;
    // number counts every line read, blank and '#' lines included, so row.line stays the line
    // number in the file. Trailing CR and LF are stripped so CRLF files read the same.
    for (int number = 1; std::getline(in, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const size_t first = line.find_first_not_of(" \t\v\f");
        if (first == std::string::npos || line[first] == '#') continue;
        BatchRow row;
        row.line = number;
        row.text = line;
        BuildRequest r;
        row.error = AddCatalogRow(line, r);
        // The reasons are worded for `kelvara build --row`.
        if (row.error.rfind("--row", 0) == 0) row.error.erase(0, 2);
        if (const std::string* order = LastValue(r.dimensions, "Order")) row.order = *order;
        rows.push_back(row);
    }
    // Output names are given only once all rows are read, since a name can clash with any earlier
    // row.
    NameOutputs(rows);
    return rows;
}

std::vector<BatchRow> ShardRows(const std::vector<BatchRow>& rows, int i, int n) {
    std::vector<BatchRow> out;
    for (size_t k = 0; k < rows.size(); ++k)
        if (static_cast<int>(k % static_cast<size_t>(n)) == i - 1) out.push_back(rows[k]);
    return out;
}
