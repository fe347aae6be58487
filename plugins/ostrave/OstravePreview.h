// The angular-pin plug-in's developer hooks.
#pragma once

#include "ModelParam.h"
#include "PluginExport.h"
#include "TestFile.h"

// The test file "E:\ACIS\Ostrave.txt" and the keys it accepts.
extern const TestFileRules<ModelParam> kOstraveTestFile;

extern "C" {
// The record from the test file, no model, the empty scene to C/local.glb;
// "something wrong again" in a box when it cannot be written. Returns 0.
KELVARA_EXPORT int localShow();
}
