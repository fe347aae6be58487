/*
 * Builds each edition's fixed texts and picks its configuration; any edition other than Mold gets
 * the press values.
 */
#include "edition.h"

#include "edition_config.h"

namespace dravik {

EditionProfile MakeEditionProfile(Edition edition) {
    if (edition == Edition::Mold) {
        // altKey comes from the configuration's altRow2Code, so here it is empty.
        return {L"Dravik_Mold",      L"Tobrin_m_v3", L"Update_M", L"Kelvara(Mold).exe",
                L"Kelvara(TR)",      L"Corvane_Path_TRV", MoldEditionConfig().altRow2Code};
    }
    return {L"Dravik_Press",      L"Tobrin_p_v3", L"Update_P", L"Kelvara(Press).exe",
            L"Kelvara(TS)",       L"Corvane_Path_TSV", PressEditionConfig().altRow2Code};
}

const EditionConfig& ConfigFor(Edition edition) {
    return edition == Edition::Mold ? MoldEditionConfig() : PressEditionConfig();
}

}  // namespace dravik
