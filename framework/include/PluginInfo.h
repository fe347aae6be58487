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

// A sent key the intake sets aside when another sent key wins over it by its
// own value (e.g. "d" when "dd" is above 0, "T" when the change "TC" is
// ordered).
struct kelvara_key_override {
    const char* key;
    const char* winner;
};

struct kelvara_plugin_info {
    int version;            // KELVARA_PLUGIN_INFO_VERSION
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

    // From version 2 on.
    // Keys whose value is read as text, besides "Type" and "Order".
    int text_key_count;
    const char* const* text_keys;
    // Attribute keys of the plug-in's own, besides "ClassType" and
    // "ad_ColorR", "ad_ColorG", "ad_ColorB".
    int attribute_key_count;
    const char* const* attribute_keys;
    int override_count;
    const kelvara_key_override* overrides;

    // From version 3 on.
    // One entry per class above: 1 when this version builds the class, 0 when
    // it is listed but answered "... is not available in this version".
    const unsigned char* class_built;
};

}  // extern "C"

#define KELVARA_PLUGIN_INFO_SYMBOL "KelvaraPluginInfo"
#define KELVARA_PLUGIN_INFO_VERSION 3
#define KELVARA_PLUGIN_INFO_VERSION_2 2
// Hosts still read version 1 descriptions: the fields up to unused_keys.
#define KELVARA_PLUGIN_INFO_VERSION_1 1

// The number of entries of a fixed array, for the counts above.
#define KELVARA_COUNT_OF(array) static_cast<int>(sizeof(array) / sizeof((array)[0]))
