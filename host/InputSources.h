// The inputs of a build as users have them: KEY=VALUE words, a catalog row
// and a file of KEY=VALUE lines. Words whose key starts with "ad_", and the
// key "ClassType", are attributes of the call; every other word is a
// dimension (or the "Type" and "Order" texts).
#pragma once

#include <string>

#include "BuildRequest.h"

// One key and its value, as a dimension or an attribute by its key. Empty on
// success, else why it cannot be sent.
std::string AddPair(const std::string& key, const std::string& value, BuildRequest& r);

// One KEY=VALUE word. Empty on success, else why it is not one.
std::string AddWord(const std::string& word, BuildRequest& r);

// A catalog row, as a line of catalog/<plug-in>.tsv: ClassType, Type, Order
// and the KEY=VALUE words, the four columns separated by tabs, or the whole
// row by spaces when it holds no tab (then Type and Order are single words).
std::string AddCatalogRow(const std::string& row, BuildRequest& r);

// A file of KEY=VALUE lines ("-": standard input). Blank lines and lines
// starting with '#' are skipped; white space around key and value is
// dropped, white space inside a value kept ("Order=AB 12").
std::string AddParamsFile(const std::string& path, BuildRequest& r);

// True when text is a whole number as --class takes it.
bool IsClassNumber(const std::string& text);
