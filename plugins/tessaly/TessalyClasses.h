// The mold-opening-controller ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kTessalyClasses[];
extern const int kTessalyClassCount;

// The row of classType, or null.
const kelvara_class_info* FindTessalyClass(int classType);
