// The dispatch of a plug-in on its record, as the entry point runs it after
// the intake: unknown classes, classes this version does not build and the
// base build. Shared by the plug-ins' tests, which link the plug-in itself;
// the class list and what is built come from the plug-in's own description.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "PluginInfo.h"
#include "StdString.h"
#include "kernel/kernel.hxx"
#include "../framework/cstring_print.h"

// The description the plug-in linked into the test program exports.
extern "C" const kelvara_plugin_info KelvaraPluginInfo;

namespace record_dispatch {

inline asm_model* const kUntouched = reinterpret_cast<asm_model*>(0x5a5a);  // never dereferenced

// Whether the description says which classes are built (version 3 on).
inline bool SaysWhatItBuilds(const kelvara_plugin_info& info) {
    return info.version >= 3 && info.class_built != nullptr;
}

// An unknown class replaces whatever message the record held.
template <class Record>
void ExpectUnknownClassesReplaceTheMessage(void (*dispatch)(asm_model*&, Record&),
                                           std::initializer_list<int> classTypes) {
    for (int classType : classTypes) {
        Record rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        asm_model* out = kUntouched;
        dispatch(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

// Every class the description lists as not built answers "<class> is not
// available in this version;" and hands the working copy back whole: fill
// sets the record's fields, check looks at them after the call.
template <class Record, class Fill, class Check>
void ExpectClassesNotBuiltKeepTheRecord(void (*dispatch)(asm_model*&, Record&), const kelvara_plugin_info& info,
                                        Fill fill, Check check) {
    ASSERT_TRUE(SaysWhatItBuilds(info));
    for (int i = 0; i < info.class_count; ++i) {
        if (info.class_built[i]) continue;
        const kelvara_class_info& c = info.classes[i];
        SCOPED_TRACE(c.class_name);
        Record rec;
        rec.ClassType = c.class_type;
        fill(rec);
        rec.Message = L"stale;";
        asm_model* out = kUntouched;
        dispatch(out, rec);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(rec.Message, CString(c.class_name) + L" is not available in this version;");
        EXPECT_EQ(rec.ClassType, c.class_type);
        check(rec);
        for (double p : rec.OutPos) EXPECT_EQ(p, 0);
    }
}

// The named model base builds nothing and says so.
template <class Model>
void ExpectBaseBuildDrawsNothing() {
    Model model;
    asm_model* out = nullptr;
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}

}  // namespace record_dispatch
