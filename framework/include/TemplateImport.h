// Ways of taking a template STEP file into a build. All of them read through
// the same translator and never throw; a missing or unreadable file gives
// nothing (an empty list, or an empty body). They differ only in what happens
// to entities that are not solid bodies (loose wires, sheets, points):
//   list import (CAPI_Support::api_kvz_import_step): solid bodies only, each
//     its own entry of the caller's list;
//   merged import: one new body, every solid body of the file united into it;
//     other entities are left out;
//   combined import: one new body holding every entity of the file, solid or
//     not, side by side (no union);
//   united import: one new body, every solid body of the file united into it
//     in file order; other entities are left out, and the outcome of the last
//     union is the result.
// The path is one made by TemplatePath (InstallPaths.h).
#pragma once

#include "StdString.h"
#include "kernel/kernel.hxx"

// Every entity the translator makes of the file, in file order, each placed in
// model space (assembly structure flattened, no log), appended to list. The
// translator's result code.
int TranslateTemplate(const CString& path, ENTITY_LIST& list);

outcome api_kvz_import_merged(const CString& path, BODY*& body);
outcome api_kvz_import_combined(const CString& path, BODY*& body);
outcome api_kvz_import_united(const CString& path, BODY*& body);
