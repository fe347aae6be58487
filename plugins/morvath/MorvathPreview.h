// The pin-point-gate-bushing plug-in's developer hooks.
#pragma once

#include "ModelParam.h"
#include "PluginExport.h"
#include "TestFile.h"
#include "kernel/kernel.hxx"

// The test file "C:\ACIS_Test\Morvath.txt" and the keys it accepts.
extern const TestFileRules<ModelParam> kMorvathTestFile;

extern "C" {
// The record from the test file, no model, the empty scene to C/local.glb.
// Returns 0.
KELVARA_EXPORT int localShow();
// The record from the test file; its OutPos goes to pos, entity becomes null,
// and the scene of that entity (empty) goes to C/part.glb. Returns 0.
KELVARA_EXPORT int ReadDataFromInterface(ENTITY*& entity, SPAposition& pos);
}
