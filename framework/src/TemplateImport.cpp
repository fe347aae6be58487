// Template STEP files into bodies.
#include "TemplateImport.h"

#include "API_Support.h"
#include "EntityRef.h"

namespace {

// Code folded into the result when any exception escapes the conversion steps.
constexpr int kImportInternalFailure = -1;

// One conversion into `found` (every entity, solid or not); the combined
// result of all steps.
SPAIResult Convert(const CString& path, const SPAIOptions& options, const char* log,
                   ENTITY_LIST& found) {
    SPAIResult result;
    try {
        SPAIDocument source(path.utf8());
        SPAIAcisDocument target;
        SPAIConverter converter;
        // Every step runs even after an earlier one fails; each result is only folded into the
        // combined one.
        result &= converter.SetOptions(options);
        if (log) result &= converter.StartLog(SPAIFile(log));
        const SPAIResult converted = converter.Convert(source, target);
        result &= converted;
        if (log) result &= converter.StopLog();
        ENTITY_LIST* entities = nullptr;
        result &= target.GetEntities(entities);
        result &= target.DetachEntities();
        // Entities are taken only when Convert itself succeeded. A failure of the options or log
        // steps shows in the result but does not stop them being taken.
        if (converted.IsSuccess() && entities) found.add(*entities);
    } catch (...) {
        result &= SPAIResult(kImportInternalFailure);
    }
    return result;
}

// Solid bodies of the file appended to list, the rest dropped.
int ImportSolids(const CString& path, const SPAIOptions& options, const char* log,
                 ENTITY_LIST& list) {
    ENTITY_LIST found;
    const SPAIResult result = Convert(path, options, log, found);
    found.init();
    // Solids pass into list and every other entity is deleted, so nothing converted is left
    // unowned.
    for (ENTITY* e = found.next(); e; e = found.next()) {
        if (is_solid_body(e)) list.add(e);
        else api_del_entity(e);
    }
    // Returns the combined result code, not the number of solids added.
    return result.code();
}

enum class JoinRule { unite_solids, combine_all, unite_solids_reporting };

outcome ImportJoined(const CString& path, JoinRule rule, BODY*& body) {
    ENTITY_LIST found;
    // The translation code is ignored, so a file that fails to convert yields an empty body.
    TranslateTemplate(path, found);
    BODY* joined = nullptr;
    outcome result = api_body(joined);
    if (!result.ok()) return result;
    found.init();
    for (ENTITY* e = found.next(); e; e = found.next()) {
        BODY* b = AsBody(e);
        switch (rule) {
            case JoinRule::unite_solids:
                // The unite outcome is dropped here, and for this rule the function reports
                // success whenever api_body worked.
                if (b && is_solid_body(e)) api_unite(b, joined);
                else api_del_entity(e);
                break;
            case JoinRule::combine_all:
                // Result is overwritten on each entity, so only the last entity's outcome is
                // returned. An entity that is not a body gives KERR_WRONG_TYPE.
                result = b ? api_combine_body(b, joined) : outcome(KERR_WRONG_TYPE, "not a body");
                break;
            case JoinRule::unite_solids_reporting:
                // Entities that are not solid bodies are left out, as the
                // list import leaves them: a loose wire last in the file must
                // not turn a good template into a failure.
                if (b && is_solid_body(e)) result = api_unite(b, joined);
                else api_del_entity(e);
                break;
        }
    }
    // Body is handed out even when result reports a failure.
    body = joined;
    return rule == JoinRule::unite_solids ? outcome() : result;
}

}  // namespace

int CAPI_Support::api_kvz_import_step(const CString& path, ENTITY_LIST& list) {
    SPAIOptions options;
    options.Add("Flatten", true);
    // Conversion is logged to a file with this name.
    return ImportSolids(path, options, "iop_step2acis.log", list);
}

int CAPI_Support::api_kvz_import_step_attr(const CString& path, ENTITY_LIST& list) {
    SPAIOptions options;
    options.Add("Flatten", true);
    options.Add("TranslateAttributes", true);
    // Attributes are translated as well, and no log is written.
    return ImportSolids(path, options, nullptr, list);
}

// N counts from one, and any n of 1 or less gives the first entity. Returns false with a null out
// when the list has fewer than n entities.
bool CAPI_Support::GetNthEntity(int n, ENTITY_LIST& list, ENTITY*& out) {
    list.init();
    ENTITY* e = list.next();
    for (int i = 1; i < n && e; ++i) e = list.next();
    out = e;
    return e != nullptr;
}

int TranslateTemplate(const CString& path, ENTITY_LIST& list) {
    SPAIOptions options;
    options.Add("Flatten", true);
    // Every converted entity is appended, solid or not.
    return Convert(path, options, nullptr, list).code();
}

outcome api_kvz_import_merged(const CString& path, BODY*& body) {
    return ImportJoined(path, JoinRule::unite_solids, body);
}

outcome api_kvz_import_combined(const CString& path, BODY*& body) {
    return ImportJoined(path, JoinRule::combine_all, body);
}

outcome api_kvz_import_united(const CString& path, BODY*& body) {
    return ImportJoined(path, JoinRule::unite_solids_reporting, body);
}
