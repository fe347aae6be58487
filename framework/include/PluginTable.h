// A plug-in's class table: the one place that says which model classes a
// plug-in has. Each row gives the ClassType, the class name, one line for
// hosts and how to make the model (none for a class listed but not built in
// this version). The dispatch, the description hosts read
// ("KelvaraPluginInfo") and the answer for a listed class all come from it.
//
// A plug-in writes its classes once, as a list macro in its series header
// (e.g. BrondelSeries.h):
//
//   #define KELVARA_SERIES_BASE CSBALR_Model
//   #define BRONDEL_CLASSES(SERIES, OWN, LISTED)   (each row line ending in a backslash)
//       SERIES(1, CSBALR_ModelKEESA, "flanged sprue bushing ...")
//       OWN(14, CSBALR_ModelJNEK, "locating rings ...")
//       LISTED(3, CSBALR_ModelKEKRA, "sprue bushing with ...")
//   BRONDEL_CLASSES(KELVARA_DECLARE_SERIES, KELVARA_NO_DECLARATION, KELVARA_NO_DECLARATION)
//
// SERIES rows declare a class that only overrides Build (defined in its
// series file <ModelBase><CODE>.cpp); OWN rows name a class declared in its
// own header, included by the series header; LISTED rows are answered
// "<class> is not available in this version;". The table file turns the same
// list into rows with KELVARA_TABLE_ROW_BUILT / KELVARA_TABLE_ROW_LISTED.
#pragma once

#include <memory>
#include <vector>  // UnusedKeysOf

#include "ModelBase.h"
#include "ModelDispatch.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "StdString.h"

template <class Record>
using SeriesFactory = std::unique_ptr<ModelBase<Record>> (*)();

template <class Record>
struct SeriesRow {
    int classType;            // the "ClassType" attribute value
    const char* className;    // e.g. "CSBALR_ModelKEESA"
    const char* description;  // one line
    SeriesFactory<Record> make;  // null: listed, not built in this version
};

template <class Series>
std::unique_ptr<ModelBase<typename Series::RecordType>> MakeSeries() {
    return std::make_unique<Series>();
}

// The model of a listed class without its build: it runs the plug-in's own
// build run (so a record the plug-in refuses is refused the same way) and
// then says the class is not available.
template <class Base>
class ListedSeries final : public Base {
public:
    explicit ListedSeries(const char* className) : m_className(className) {}
    void Build(asm_model*& out) override {
        out = nullptr;
        this->m_strMessage += CString(m_className);
        this->m_strMessage += L" is not available in this version;";
    }

private:
    const char* m_className;
};

template <class Base>
std::unique_ptr<ModelBase<typename Base::RecordType>> MakeListed(const char* className) {
    return std::make_unique<ListedSeries<Base>>(className);
}

// What a plug-in is: its name and entry number (both set by
// kelvara_add_plugin as KELVARA_PLUGIN_NAME and KELVARA_PLUGIN_ENTRY), its
// classes and what its intake tells hosts about keys.
template <class Record>
struct PluginTable {
    const char* name;
    int entryNumber;
    const SeriesRow<Record>* rows;
    int rowCount;
    std::unique_ptr<ModelBase<Record>> (*makeListed)(const char* className);
    const kelvara_alternate_key* alternates;  // the intake reads the same table
    int alternateCount;
    // Runs the intake on the pairs and appends the keys whose value never
    // reaches the record; -1 for malformed arrays; never throws.
    int (*unusedKeys)(const CStringArray* names, const CStringArray* values, CStringArray* unused);
    const char* const* textKeys;
    int textKeyCount;
    const char* const* attributeKeys;
    int attributeKeyCount;
    const kelvara_key_override* overrides;
    int overrideCount;

    // The row of classType, or null.
    const SeriesRow<Record>* Find(int classType) const {
        for (int i = 0; i < rowCount; ++i)
            if (rows[i].classType == classType) return &rows[i];
        return nullptr;
    }
};

// Creates the model of rec.ClassType from the table, builds it and copies
// the record back; an unknown ClassType builds nothing and says so.
template <class Record>
void DispatchFromTable(const PluginTable<Record>& table, asm_model*& out, Record& rec) {
    const SeriesRow<Record>* row = table.Find(rec.ClassType);
    std::unique_ptr<ModelBase<Record>> model;
    if (row) model = row->make ? row->make() : table.makeListed(row->className);
    RunModel(std::move(model), out, rec);
}

// The description hosts read, made from the table when the library loads.
template <class Record>
kelvara_plugin_info DescribePlugin(const PluginTable<Record>& table) {
    // Made once per library and kept for its lifetime. Plain arrays: a
    // standard container's out-of-line code would be exported with the
    // library's own symbols.
    const int n = table.rowCount;
    auto* classes = new kelvara_class_info[n > 0 ? n : 1];
    auto* built = new unsigned char[n > 0 ? n : 1];
    for (int i = 0; i < n; ++i) {
        const SeriesRow<Record>& r = table.rows[i];
        classes[i] = {r.classType, r.className, r.description};
        built[i] = r.make ? 1 : 0;
    }
    kelvara_plugin_info info{};
    info.version = KELVARA_PLUGIN_INFO_VERSION;
    info.name = table.name;
    info.entry_number = table.entryNumber;
    info.class_count = n;
    info.classes = classes;
    info.alternate_count = table.alternateCount;
    info.alternates = table.alternates;
    info.unused_keys = table.unusedKeys;
    info.text_key_count = table.textKeyCount;
    info.text_keys = table.textKeys;
    info.attribute_key_count = table.attributeKeyCount;
    info.attribute_keys = table.attributeKeys;
    info.override_count = table.overrideCount;
    info.overrides = table.overrides;
    info.class_built = built;
    return info;
}

// The C-callable unused-keys answer around a plug-in's own function.
template <std::vector<CString> (*Unused)(const CStringArray&, const CStringArray&)>
int UnusedKeysOf(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = Unused(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

// Rows of the list macro.
#define KELVARA_TABLE_ROW_BUILT(type, Class, text) {type, #Class, text, &MakeSeries<Class>},
#define KELVARA_TABLE_ROW_LISTED(type, Class, text) {type, #Class, text, nullptr},
// Declarations of the list macro: a series that only overrides Build, on the
// plug-in's model base KELVARA_SERIES_BASE.
#define KELVARA_DECLARE_SERIES(type, Class, text)  \
    class Class final : public KELVARA_SERIES_BASE { \
    public:                                          \
        void Build(asm_model*& out) override;        \
    };
#define KELVARA_NO_DECLARATION(type, Class, text)

// Defines the exported description of the plug-in whose table is table.
#define KELVARA_PLUGIN_INFO(table)                                        \
    extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo; \
    const kelvara_plugin_info KelvaraPluginInfo = DescribePlugin(table);

// The plug-in's building entry point, CreateACISMold<KELVARA_PLUGIN_ENTRY>_JAP.
#define KELVARA_CONCAT3_(a, b, c) a##b##c
#define KELVARA_CONCAT3(a, b, c) KELVARA_CONCAT3_(a, b, c)
#define KELVARA_ENTRY_POINT KELVARA_CONCAT3(CreateACISMold, KELVARA_PLUGIN_ENTRY, _JAP)
