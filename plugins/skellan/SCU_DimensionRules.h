// The dimensions each slide-core-unit class needs before it builds, and the
// check that refuses a record without them.
#pragma once

#include "DimensionChecks.h"
#include "ModelParam.h"

// The rule of a ClassType, or null for a class without one.
const DimensionRule* SkellanDimensionRule(int classType);
// Why the record's class cannot be built from its dimensions (the message
// piece with its ";"), or empty when it can.
CString SkellanDimensionFault(const ModelParam& rec);
// The key a user sends for a record field: the doubled key of an alternate
// pair ("ll" for l) while its control is set, "t" for T while T is zero.
std::wstring SkellanSentKey(const ModelParam& rec, const std::wstring& field);
