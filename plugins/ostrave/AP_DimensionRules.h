// The dimensions each angular-pin class needs before it builds, and the
// check that refuses a record without them.
#pragma once

#include "DimensionChecks.h"
#include "ModelParam.h"

// The rule of a ClassType, or null for a number outside the table.
const DimensionRule* OstraveDimensionRule(int classType);
// Why the record's class cannot be built from its dimensions (the message
// piece with its ";"), or empty when it can.
CString OstraveDimensionFault(const ModelParam& rec);
// The key a user sends for a record field: the doubled key of an alternate
// pair ("ll" for l) while its control is set.
std::wstring OstraveSentKey(const ModelParam& rec, const std::wstring& field);
