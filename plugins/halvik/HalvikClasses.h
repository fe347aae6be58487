// The heating-item ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kHalvikClasses[];
extern const int kHalvikClassCount;

// The row of classType, or null.
const kelvara_class_info* FindHalvikClass(int classType);
