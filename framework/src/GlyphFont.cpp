// The glyph font: one flat glyph body per code, each moved to start at x = 0.
#include <cmath>

#include "API_Support.h"
#include "Engraving.h"
#include "EntityRef.h"

// Space maps to -1, digits to 0–9, capital letters to 10–35 ('A' is 10, 'Z' is 35) and the ten
// listed symbols to 36–45. Any other byte, lowercase letters included, is returned as its own
// value.
int GlyphCode(unsigned char c) {
    if (c == ' ') return -1;
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    switch (c) {
        case '/': return 36;
        case '\\': return 37;
        case '-': return 38;
        case '>': return 39;
        case '<': return 40;
        case '+': return 41;
        case '#': return 42;
        case '%': return 43;
        case '@': return 44;
        case '&': return 45;
        default: return c;
    }
}

// Each restored entity is shifted along x so that its box starts at x = 0. The list receives the
// entities only when the restore and every shift succeed.
outcome CAPI_Support::api_kvz_restore_sat(const CString& path, ENTITY_LIST& list) {
    ENTITY_LIST restored;
    API_BEGIN
        check_outcome(api_restore_entity_list(path.utf8(), restored));
        restored.init();
        for (ENTITY* e = restored.next(); e; e = restored.next()) {
            SPAposition low, high;
            if (!api_get_entity_box(e, low, high).ok()) continue;  // an empty entry stays as it is
            if (std::abs(low.x()) > SPAresmch)
                check_outcome(api_transform_entity(e, translate_transf(SPAvector(-low.x(), 0, 0))));
        }
    API_END
    if (result.ok()) list.add(restored);
    return result;
}
