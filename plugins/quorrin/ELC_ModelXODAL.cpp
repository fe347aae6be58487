// Template part chosen by the Type text: the solid bodies of its file, each
// handed out, turned into place by Type, and the part number cut where the
// Type puts it. No alteration is machined into these parts.
#include "ELC_Checks.h"
#include "Engraving.h"
#include "EntityRef.h"
#include "ELC_ModelXODAL.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// The template of the Type; empty when the Type names none (for "XPOLD", the
// size A names it).
CString StemOf(const CString& type, double A) {
    struct Row {
        const wchar_t* type;
        const wchar_t* stem;
    };
    static const Row kRows[] = {
        {L"XUNDA-T", L"Cv_xunda-t"}, {L"XUNMO", L"Cv_xunmo"},     {L"XUNMO-B", L"Cv_xunmo-b"},
        {L"XUNMO-F", L"Cv_xunmo-f"}, {L"XUNRI", L"Cv_xunri"},     {L"XPRICO", L"Cv_xprico"},
        {L"XPRIRA", L"Cv_xprira"},   {L"XUNRI-B", L"Cv_xunri-b"}, {L"XUNRI-F", L"Cv_xunri-f"},
        {L"XUNDA", L"Cv_xunda"},     {L"XUNDA-K", L"Cv_xunda-k"}, {L"WARGEL", L"Cv_wargel"},
        {L"WARGELI", L"Cv_wargeli"}, {L"XTONE", L"Cv_xtoha"},     {L"XTOHA", L"Cv_xtoha"},
    };
    // Exact match, checked row by row. XTONE and XTOHA both name Cv_xtoha.
    for (const Row& r : kRows)
        if (type == CString(r.type)) return r.stem;
    if (type == CString(L"XPOLD")) {
        // A is compared by exact equality: A = 37.5 names Cv_xpoldA37, while 37 names nothing and
        // leads to the size refusal in Build.
        static const std::pair<double, const wchar_t*> kSizes[] = {
            {20, L"Cv_xpoldA20"}, {25, L"Cv_xpoldA25"}, {37.5, L"Cv_xpoldA37"}, {50, L"Cv_xpoldA50"}};
        for (const auto& s : kSizes)
            if (A == s.first) return s.second;
    }
    return CString();
}

// Where a plate text goes: on which body, its width and height, and where the
// face turn's text is moved to; turnAboutZ first turns it by -pi/2 about z.
struct PlateMark {
    // Up to four Type names. Unused entries stay null and are skipped by the t check below.
    const wchar_t* types[4];
    // The body's position in the imported list, as NthBody takes it, where 1 is the first body.
    int body;
    double width, g;
    SPAvector at;
    bool turnAboutZ;
};

}  // namespace

void ELC_ModelXODAL::MarkTemplateByType(ENTITY_LIST& list) {
    const ModelParam& p = m_ModelParam;
    // Rebuilt on each call because the XPOLD row is placed from G, C and E. For example, G = 40, C
    // = 30 and E = 12 put its text at (20, -15, 4).
    const PlateMark kPlates[] = {
        {{L"XUNDA", L"XUNDA-K", L"XUNDAB", L"XUNDA-KB"}, 1, 11.2, 5, {12, -15.1, 5}, false},
        {{L"WARGEL", L"WARGELI"}, 1, 12, 5, {12, -10.3, 6}, false},
        {{L"XUNDA-T"}, 1, 15, 5, {0, -12.5, 0}, true},
        {{L"XUNMO"}, 2, 15, 5, {12.5, -26.4, 10}, false},
        {{L"XUNMO-B", L"XUNRI-B"}, 1, 15, 1.15, {12.5, -30, 1.15}, false},
        {{L"XUNMO-F", L"XUNRI-F"}, 1, 10, 5, {-10, -39.7, 0}, false},
        {{L"XUNRI"}, 1, 15, 5, {12.5, -26.4, 10}, false},
        {{L"XPRIRA"}, 1, 10.8, 5, {-9, 0, 9}, false},
        {{L"XPOLD"}, 1, 10, 5, {p.G / 2, -p.C / 2, p.E / 3}, false},
    };
    API_BEGIN
        if (TypeIsOneOf({L"XTOHA", L"XTONE"})) {
            MarkAlong(NthBody(list, 1), 8, 9.5, 7.2, 4);
        } else if (TypeIsOneOf({L"XPRICO"})) {
            BODY* body = NthBody(list, 1);
            BODY* text = nullptr;
            // The text is only made when the template has a first body.
            if (body) api_kvz_engrave_cylinder(text, p.Order, 4.8831, 65, 40, 2.44155, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, -1, 0), kPi / 2);
                api_kvz_subtract_text(text, body);
            }
        } else {
            // The first row naming the Type ends the loop, even when no text could be made. A Type
            // named by no row stays unmarked.
            for (const PlateMark& m : kPlates) {
                bool named = false;
                for (const wchar_t* t : m.types)
                    if (t && p.Type == CString(t)) named = true;
                if (!named) continue;
                BODY* body = NthBody(list, m.body);
                BODY* text = nullptr;
                if (body) api_kvz_engrave_plate(text, p.Order, m.width, m.g, 0.1, 0.7, 0);
                if (!text) break;
                // Turns the plate's plane z = 0 to y = 0 with the material on +y, so that the at
                // offsets place it on a y face.
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                // Only the XUNDA-T row sets this, turning the text a further quarter turn
                // clockwise about z.
                if (m.turnAboutZ)
                    api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, 0, -1), kPi / 2);
                Move(text, m.at);
                api_kvz_subtract_text(text, body);
                break;
            }
        }
    API_END
    AppendError(result, "MarkTemplateByType");
}

void ELC_ModelXODAL::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    // An empty stem means the Type, or for XPOLD the size A, names no template.
    const CString stem = StemOf(p.Type, p.A);
    if (stem.IsEmpty()) {
        CString why;
        if (p.Type == CString(L"XPOLD"))
            why.Format(L"the XPOLD size A=%g names no template (20, 25, 37.5 or 50)", p.A);
        else
            why.Format(L"the Type \"%s\" names no template", p.Type.c_str());
        return RefuseNamingClass(out, "ELC_ModelXODAL", why);
    }
    ENTITY_LIST bodies;
    API_BEGIN
        if (ImportList(stem, bodies)) {
            const SPAposition o(0, 0, 0);
            // Turns body n about axis through the origin. A body the template lacks is skipped.
            auto turn = [&](int n, const SPAvector& axis, double angle) {
                if (BODY* b = NthBody(bodies, n)) api_kvz_rotate_orig_axis(AsEntity(b), o, axis, angle);
            };
            if (TypeIsOneOf({L"XTOHA", L"XTONE"})) {
                turn(1, SPAvector(0, 1, 0), kPi / 2);
            } else if (TypeIsOneOf({L"XPOLD"})) {
                // XPOLD turns its first three bodies about z. The other Types outside the list
                // below turn only the first.
                for (int n = 1; n <= 3; ++n) turn(n, SPAvector(0, 0, 1), 4.71238898038469);
            } else if (!TypeIsOneOf({L"WARGELI", L"WARGEL", L"XUNDA", L"XUNDA-K", L"XUNMO", L"XUNRI"})) {
                turn(1, SPAvector(0, 0, 1), 4.71238898038469);
            }
        }
    API_END
    if (result.ok() && bodies.count() == 0) return RefuseMissingTemplate(out, "ELC_ModelXODAL", stem);
    if (Failed(out, result)) return;
    // Marking runs after the turns, so the kPlates positions apply to the turned bodies. It runs
    // in its own transaction, so a failure there still lets the turned bodies out.
    if (IsPartNumberOn() == 1) MarkTemplateByType(bodies);
    FinishBuild(out, bodies);
}
