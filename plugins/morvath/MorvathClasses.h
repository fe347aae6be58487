// The pin-point-gate-bushing ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kMorvathClasses[];
extern const int kMorvathClassCount;

// The row of classType, or null.
const kelvara_class_info* FindMorvathClass(int classType);
