// The ejector and leader component ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kQuorrinClasses[];
extern const int kQuorrinClassCount;

// The row of classType, or null.
const kelvara_class_info* FindQuorrinClass(int classType);
