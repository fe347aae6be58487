// What a plug-in library tells a host about itself, besides its building
// entry point: the exported data symbol "KelvaraPluginInfo" (C linkage).
#pragma once

#include "PluginExport.h"
#include "StdString.h"

extern "C" {

struct kelvara_class_info {
    int class_type;           // the "ClassType" attribute value
    const char* class_name;   // e.g. "CAP_ModelDRUMO"
    const char* description;  // one line
};

// A dimension read from one of two keys: from short_key when |control| < 0.1,
// else from long_key.
struct kelvara_alternate_key {
    const char* control;
    const char* short_key;
    const char* long_key;
};

struct kelvara_plugin_info {
    int version;            // 1
    const char* name;       // library name, e.g. "ostrave"
    int entry_number;       // N of the entry point CreateACISMoldN_JAP
    int class_count;
    const kelvara_class_info* classes;
    int alternate_count;
    const kelvara_alternate_key* alternates;
    // Runs the intake on the pairs and appends to unused the sent keys whose
    // value never reaches the record. Returns their number, or -1 for
    // malformed arrays. Never throws.
    int (*unused_keys)(const CStringArray* names, const CStringArray* values,
                       CStringArray* unused);
};

}  // extern "C"

#define KELVARA_PLUGIN_INFO_SYMBOL "KelvaraPluginInfo"
#define KELVARA_PLUGIN_INFO_VERSION 1
