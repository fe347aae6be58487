// The sprue-bushing ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kBrondelClasses[];
extern const int kBrondelClassCount;

// The row of classType, or null.
const kelvara_class_info* FindBrondelClass(int classType);
