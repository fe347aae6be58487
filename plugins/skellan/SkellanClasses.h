// The slide-core-unit ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kSkellanClasses[];
extern const int kSkellanClassCount;

// The row of classType, or null.
const kelvara_class_info* FindSkellanClass(int classType);
