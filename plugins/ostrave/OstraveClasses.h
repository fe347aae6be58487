// The angular-pin ClassType table, as the plug-in describes it to hosts.
#pragma once

#include "PluginInfo.h"

extern const kelvara_class_info kOstraveClasses[];
extern const int kOstraveClassCount;
