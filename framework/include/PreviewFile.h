// Preview files: binary glTF 2.0 of a model, or of an empty scene.
#pragma once

#include <string>

#include "kernel/kernel.hxx"

// Writes the model through the kernel's glTF exporter; a null model is an
// empty scene, a valid file with one scene and no meshes. The folders on the
// way are made. The file is replaced whole or left as it was.
outcome WritePreviewFile(const asm_model* model, const std::string& path);

// The hooks' preview: an empty scene written where the fixed path's preview
// goes (PreviewFilePath, "C:\local.hsf" -> <dev>/C/local.glb). False when it
// could not be written.
bool WriteEmptyPreview(const wchar_t* windowsPath);
