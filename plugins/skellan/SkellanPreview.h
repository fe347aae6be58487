// The slide-core-unit plug-in's developer hooks.
#pragma once

#include "ModelParam.h"
#include "PluginExport.h"
#include "TestFile.h"

// The test file "C:\ACIS\ACIS_Test\Skellan.txt" and the keys it accepts.
extern const TestFileRules<ModelParam> kSkellanTestFile;

extern "C" {
// The record from the test file, no model, the empty scene to C/local.glb.
// Returns 0.
KELVARA_EXPORT int localShow();
// The record from the test file, nothing more. Returns 0.
KELVARA_EXPORT int ReadDataFromInterface();
}
