/*
 * Passes each message to the sink set through kelvaraSetMessageBoxSink or, when none is set,
 * prints it to standard error as one line. The sink and its context are file-level globals, so the
 * sink set last serves every later call.
 */
#include "MessageBox.h"

#include <cstdio>

namespace {
kelvara_message_box_sink g_sink = nullptr;
void* g_context = nullptr;
}  // namespace

void ShowMessageBox(const CString& text) {
    if (g_sink) {
        g_sink(text.c_str(), g_context);
        return;
    }
    // One line, whatever the text holds.
    std::string line = text.utf8();
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
}

extern "C" void kelvaraSetMessageBoxSink(kelvara_message_box_sink sink, void* context) {
    g_sink = sink;
    g_context = sink ? context : nullptr;
}
