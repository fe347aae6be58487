// Series GORTO and its relatives GORMO, GEVKO, GEVTO, GEVNO (each with an M
// form and a G- form): template part, one file per series.
// The template is turned by -90 degrees about z
// first. The part number stands on a side face: for GORTO and GORMO on
// y = -A/2, centred at (W/2, B/2); for the GEV series on y = 0, after which
// the part is turned half a turn about x, so that the marked side ends up on
// top of the part's y range whether or not the part number is engraved.
#include "TessalySeries.h"

#include <vector>

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

struct Group {
    std::vector<const wchar_t*> types;
    const wchar_t* stem;  // null: the Type text names the file
    double maxWidth, g;
    SPAvector turnAxis, move;
    bool halfTurn;  // the GEV series end with a half turn about x
};

std::vector<Group> Groups(const ModelParam& p) {
    const double kevMove = -(p.LL - p.LL2) / 2;
    return {
        {{L"GORTO", L"G-GORTO"}, L"Cv_GORTO", 0.6 * p.W, p.B / 2, SPAvector(-1, 0, 0),
         SPAvector(p.W / 2, -p.A / 2, p.B / 2), false},
        {{L"GORMO"}, L"Cv_GORMO", 0.6 * p.W, p.B / 2, SPAvector(-1, 0, 0),
         SPAvector(p.W / 2, -p.A / 2, p.B / 2), false},
        {{L"G-GORMO"}, nullptr, 0.6 * p.W, p.B / 2, SPAvector(-1, 0, 0),
         SPAvector(p.W / 2, -p.A / 2, p.B / 2), false},
        {{L"GEVKO", L"G-GEVKO"}, L"Cv_GEVKO", 0.6 * p.LL, 6.5, SPAvector(1, 0, 0),
         SPAvector(kevMove, 0, 6.5), true},
        {{L"GEVKOM", L"G-GEVKOM"}, L"Cv_GEVKOM", 0.6 * p.LL, 6.5, SPAvector(1, 0, 0),
         SPAvector(kevMove, 0, 9), true},
        {{L"GEVTO", L"G-GEVTO"}, L"Cv_GEVTO", 4.8, 5, SPAvector(1, 0, 0), SPAvector(-4, 0, 5), true},
        {{L"GEVTOM", L"G-GEVTOM"}, L"Cv_GEVTOM", 6, 6.5, SPAvector(1, 0, 0),
         SPAvector(-5, 0, 6.5), true},
        {{L"GEVNO", L"G-GEVNO"}, L"Cv_GEVNO", 0.6 * p.RL, 3, SPAvector(1, 0, 0),
         SPAvector(-p.RL / 2, 0, 3), true},
        {{L"GEVNOM", L"G-GEVNOM"}, L"Cv_GEVNOM", 0.6 * p.RL, 5, SPAvector(1, 0, 0),
         SPAvector(-p.RL / 2, 0, 5), true},
    };
}

}  // namespace

void MOC_ModelGORTO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const std::vector<Group> groups = Groups(p);
    const Group* group = nullptr;
    for (const Group& g : groups)
        for (const wchar_t* t : g.types)
            if (p.Type == CString(t)) group = &g;
    const CString stem = group ? (group->stem ? CString(group->stem) : p.Type) : CString();
    if (!TemplateAvailable(out, L"GORTO", CString(L"Type ") + p.Type, stem)) return;

    ENTITY_LIST bodies;
    API_BEGIN
        ImportList(stem, bodies);
        const SPAposition origin(0, 0, 0);
        for (int i = 0; i < bodies.count(); ++i)
            api_kvz_rotate_orig_axis(bodies[i], origin, SPAvector(0, 0, 1), -kPi / 2);
        BODY* first = bodies.count() > 0 ? AsBody(bodies[0]) : nullptr;
        // A template part has no shank for wrench flats.
        CutAlterations(first, false);

        if (IsPartNumberOn() == 1 && first) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, group->maxWidth, group->g, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), origin, group->turnAxis, kPi / 2);
                api_transform_entity(AsEntity(text), translate_transf(group->move));
            }
            CutText(text, first);
        }
        if (group->halfTurn && first)
            api_kvz_rotate_orig_axis(AsEntity(first), origin, SPAvector(1, 0, 0), kPi);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
