// Message boxes of the plug-ins. Nothing here has a window: by default a box's
// text is one line on standard error and the caller goes on at once, as if OK
// were pressed. A host or a test installs its own sink to collect the texts.
#pragma once

#include "PluginExport.h"
#include "StdString.h"

// Receives the text of one box (UTF-16/32 wide text, as the plug-in built it).
typedef void (*kelvara_message_box_sink)(const wchar_t* text, void* context);

// Shows one box through the installed sink.
void ShowMessageBox(const CString& text);

extern "C" {
// Installs the sink of this plug-in's boxes; a null sink restores the line on
// standard error. Exported by every plug-in, so a host that loads one binds it
// by name.
KELVARA_EXPORT void kelvaraSetMessageBoxSink(kelvara_message_box_sink sink, void* context);
}
