// Locating rings: a disc D wide and T_ thick (build frame: axis z, from z = 0
// to T_) with a bore, a 30-degree lead-in chamfer 1 wide on its bottom outer
// edge, 0.5 on the top one, and counterbored bolt holes d2/d1 on the A circle.
// The series add a spigot, a pocket, a flange, a lead-in bore or slots. The
// ring is turned half a turn about y through its mid-height before output, so
// the bottom of the build frame becomes the top. KYE is the cover screw.
#include "BrondelSeries.h"

#include <algorithm>
#include <cmath>

#include "EntityRef.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

enum class Ring { None, Plain, Pocket40, LeadIn, Flanged, Spigot, Stepped, Slotted, Pocket26, Radial, Screw };

// The Type table: the Type is tried against the rows in order and the first
// row it matches makes the ring; a Type that matches none makes no ring.
struct RingRow {
    const wchar_t* code;
    bool anywhere;  // the Type holds the code somewhere (else the Type is the code)
    Ring ring;
};

const RingRow kRingTable[] = {
    {L"JNEK", true, Ring::Plain},     {L"JNEW", true, Ring::Plain},
    {L"JNEL", false, Ring::Pocket40}, {L"JNUK", false, Ring::LeadIn},
    {L"ZJNUK", false, Ring::LeadIn},  {L"G-JNUK", false, Ring::LeadIn},
    {L"JNUKF", false, Ring::Flanged}, {L"JNZ", false, Ring::Spigot},
    {L"JNEH", false, Ring::Stepped},  {L"JNKL", false, Ring::Slotted},
    {L"JNKK", true, Ring::Pocket26},  {L"JON", false, Ring::Radial},
    {L"KYE", true, Ring::Screw},
};

Ring RingOf(const CString& type) {
    for (const RingRow& row : kRingTable)
        if (row.anywhere ? type.Find(row.code) >= 0 : type == CString(row.code)) return row.ring;
    return Ring::None;
}

// Cylinder of radius r on the axis through (x, y), from z0 to z1.
BODY* Cylinder(CSBALR_Model& m, double r, double z0, double z1, double x = 0, double y = 0) {
    BODY* b = nullptr;
    check_outcome(m.api_kvz_solid_cylinder(b, SPAposition(x, y, z0), SPAposition(x, y, z1), r));
    return b;
}
void Cut(BODY* tool, BODY* body) { check_outcome(api_subtract(tool, body)); }
void Add(BODY* tool, BODY* body) { check_outcome(api_unite(tool, body)); }

// Chamfers the outer edge of radius r met from the axis at height z; d1 is
// measured on the end face, whose material lies towards +z (side 1) or -z (-1).
void ChamferRim(CSBALR_Model& m, BODY* body, double z, double r, double side, double d1, double d2) {
    EDGE* edge = nullptr;
    m.api_kvz_pick_edge(body, SPAposition(0, 0, z), SPAvector(0, 1, 0), edge);
    FACE* face = nullptr;
    m.api_kvz_pick_face(body, SPAposition(0, r - 0.05, z - side), SPAvector(0, 0, side), face);
    if (!m.api_kvz_chamfer_edge(edge, d1, d2, face).ok() && face) m.api_kvz_chamfer_edge(edge, d1, d2);
}

// Rounds the edge met from the axis at height z.
void RoundAt(CSBALR_Model& m, BODY* body, double z, double R) {
    EDGE* edge = nullptr;
    m.api_kvz_pick_edge(body, SPAposition(0, 0, z), SPAvector(0, 1, 0), edge);
    m.api_kvz_round_edge(edge, R);
}

// Bolt holes d2 through from z0 to z1 at (0, y) with a counterbore d1 from
// cb0 to cb1, cut count times evenly about the axis (2: on y, 4: on x and y).
void BoltHoles(CSBALR_Model& m, BODY* body, double y, double d2, double d1, double z0, double z1,
               double cb0, double cb1, int count) {
    BODY* tool = Cylinder(m, d2 / 2, z0 - 1, z1 + 1, 0, y);
    // A counterbore wholly outside the ring (no depth left, or a thickness
    // under the head beyond the ring) leaves a plain hole; one through the
    // whole ring widens the hole to d1.
    if (std::max(cb0, z0) < std::min(cb1, z1))
        Add(Cylinder(m, d1 / 2, cb0 <= z0 ? z0 - 1 : cb0, cb1 >= z1 ? z1 + 1 : cb1, 0, y), tool);
    check_outcome(m.api_kvz_pattern_subtract(tool, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), count));
}

// Why the record cannot make the ring, or an empty text.
CString Check(Ring ring, const ModelParam& p) {
    const double D = p.D, T = p.T_, t = p.t, a = p.A / 2, d = p.d, d1 = p.d1, d2 = p.d2;
    CString s;
    auto fail = [&](const wchar_t* what) {
        s.Format(L"%s: no locating ring", what);
        return s;
    };
    if (ring == Ring::None) {
        s.Format(L"No locating ring of the series %s", p.Type.c_str());
        return s;
    }
    if (ring == Ring::Screw) return s;
    if (!(D > 0) || !(T > 0)) return fail(L"The ring has no diameter D or thickness T_");
    const double centre = ring == Ring::Stepped ? p.B / 2 : a;
    const double outer = centre + d1 / 2, holeIn = centre - d1 / 2;
    bool inFlange = false;
    if (ring != Ring::Radial) {
        if (!(d2 > 0) || !(d1 > d2)) return fail(L"The bolt holes need d2 above 0 and a wider counterbore d1");
        inFlange = ring == Ring::Flanged && holeIn > D / 2 && outer < 31.5;
        if (!inFlange && outer >= D / 2 - 1) return fail(L"The counterbores do not fit inside the ring's rim");
    }
    double bore = d / 2;  // largest radius of the bore or pocket the holes must clear
    switch (ring) {
    case Ring::Plain:
    case Ring::Radial:
        if (!(d > 0) || d >= D) return fail(L"The bore d must lie between 0 and D");
        break;
    case Ring::Pocket40:
        if (!(d > 40) || T <= 10) return fail(L"The pocket d must be wider than the 40 bore and T_ above 10");
        break;
    case Ring::LeadIn:
        if (!(p.B > 0) || T <= 5) return fail(L"The lead-in bore needs B above 0 and T_ above 5");
        bore = p.B / 2 + T - 5;
        break;
    case Ring::Flanged:
        if (!(D > 40) || D >= 65 || T <= 5) return fail(L"The flanged ring needs D between 40 and 65 and T_ above 5");
        if (20 + T - 5 >= D / 2 - 0.5) return fail(L"The 45-degree opening over the 40 bore eats the whole top face");
        bore = 20 + T - 5;
        break;
    case Ring::Spigot:
        if (!(p.D1 > D) || !(d > 0) || d >= D) return fail(L"The spigot ring needs D1 wider than D and a bore d inside D");
        if (outer >= D / 2 - 2) return fail(L"The counterbores do not fit inside the spigot D");
        break;
    case Ring::Stepped:
        // A ring no thicker than its 6 high spigot is the spigot alone, with
        // the holes through.
        if (!(t > 0) || !(p.V > d) || p.V >= D || !(d > 0)) return fail(L"The stepped ring needs t above 0 and d < V < D");
        break;
    case Ring::Slotted:
        if (T <= 15 || !(d > 30)) return fail(L"The slotted ring needs T_ above 15 and a pocket d wider than 30");
        bore = std::max(d / 2, 22.0);
        break;
    case Ring::Pocket26:
        if (T <= 5 || !(d > 26)) return fail(L"The pocket d must be wider than the 26 bore and T_ above 5");
        break;
    default:
        break;
    }
    if (ring != Ring::Radial && !inFlange && holeIn <= bore) return fail(L"The bolt holes cut into the bore");
    return s;
}

// The cover screw's part number, on the floor of its socket 14 up from the
// shank's end. A step that fails abandons the text alone: the screw is handed
// out unmarked.
void EngraveScrew(CSBALR_Model& m, BODY* body) {
    const SPAposition o(0, 0, 0);
    BODY* text = nullptr;
    API_BEGIN
        check_outcome(m.api_kvz_engrave_plate(text, m.m_ModelParam.Order, 3.2, 2, 0.1, 0.7, 0));
        if (text) {
            check_outcome(m.api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(-1, 0, 0), kPi));
            check_outcome(api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, 14))));
            check_outcome(api_subtract(text, body));
        }
    API_END
}

BODY* MakeRing(CSBALR_Model& m, Ring ring) {
    ModelParam& p = m.m_ModelParam;
    const double D = p.D, T = p.T_, t = p.t, a = p.A / 2, d = p.d, d1 = p.d1, d2 = p.d2, R = p.R;
    const double lead = 1 / std::tan(Rad(30));
    BODY* body = nullptr;
    switch (ring) {
    case Ring::Screw:
        body = Cylinder(m, 3, 0, 5);
        Add(Cylinder(m, 2, 0, 17), body);
        for (double z : {0.0, 17.0}) {
            EDGE* e = nullptr;
            m.api_kvz_pick_edge(body, SPAposition(0, 0, z), SPAvector(0, 1, 0), e);
            m.api_kvz_chamfer_edge(e, 0.5, 0.5);
        }
        m.CutHexSocket(body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4, 3);
        return body;
    case Ring::Spigot:
        body = Cylinder(m, p.D1 / 2, 0, T);
        {
            BODY* tube = Cylinder(m, p.D1 / 2 + 1, -1, 10);
            Cut(Cylinder(m, D / 2, -2, 11), tube);
            Cut(tube, body);
        }
        ChamferRim(m, body, 0, D / 2, 1, 2, 2);
        ChamferRim(m, body, T, p.D1 / 2, -1, 0.5, 0.5);
        BoltHoles(m, body, a, d2, d1, 0, T, 0, t, 2);
        Cut(Cylinder(m, d / 2, -1, T + 1), body);
        return body;
    case Ring::Stepped:
        body = Cylinder(m, D / 2, 0, t);
        {
            BODY* tube = Cylinder(m, D / 2 + 1, -1, 6);
            Cut(Cylinder(m, p.V / 2, -2, 7), tube);
            Cut(tube, body);
        }
        ChamferRim(m, body, 0, p.V / 2, 1, 1, 1);
        ChamferRim(m, body, t, D / 2, -1, 1, 1);
        {
            BODY* yPair = Cylinder(m, d2 / 2, -1, t + 1, 0, p.B / 2);
            Add(Cylinder(m, d1 / 2, t - 8, t + 1, 0, p.B / 2), yPair);
            check_outcome(m.api_kvz_pattern_subtract(yPair, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 2));
            BODY* xPair = Cylinder(m, d2 / 2, -1, t + 1, p.B / 2, 0);
            Add(Cylinder(m, d1 / 2, -1, 8, p.B / 2, 0), xPair);
            check_outcome(m.api_kvz_pattern_subtract(xPair, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 2));
        }
        Cut(Cylinder(m, d / 2, -1, t + 1), body);
        return body;
    default:
        break;
    }

    body = Cylinder(m, D / 2, 0, T);
    if (ring == Ring::Flanged) {
        BODY* flange = Cylinder(m, 32.5, 0, 5);
        Cut(Cylinder(m, D / 2, -1, 6), flange);
        Add(flange, body);
        ChamferRim(m, body, 0, 32.5, 1, 1, lead);
    } else {
        ChamferRim(m, body, 0, D / 2, 1, 1, lead);
    }
    ChamferRim(m, body, T, D / 2, -1, 0.5, 0.5);

    switch (ring) {
    case Ring::Plain:
        BoltHoles(m, body, a, d2, d1, 0, T, 0, t, p.Type == CString(L"JNEW") ? 4 : 2);
        Cut(Cylinder(m, d / 2, -1, T + 1), body);
        break;
    case Ring::Pocket40:
        Cut(Cylinder(m, d / 2, -1, T - 10), body);
        RoundAt(m, body, T - 10, R);
        BoltHoles(m, body, a, d2, d1, 0, T, 0, t, 2);
        Cut(Cylinder(m, 20, -1, T + 1), body);
        break;
    case Ring::LeadIn: {
        BoltHoles(m, body, a, d2, d1, 0, T, 0, t, 2);
        const double b = p.B;
        outcome failure;
        BODY* bore = RevolveAboutZ({{0, -1}, {T - 4 + b / 2, -1}, {b / 2, T - 5}, {b / 2, T + 1}, {0, T + 1}},
                                   &failure);
        m.AppendError(failure, "shitman");
        if (bore) Cut(bore, body);
        break;
    }
    case Ring::Flanged: {
        p.B = 40;
        BoltHoles(m, body, a, d2, d1, 0, T, T - t, T, 2);
        BODY* bore = Cylinder(m, 20, -1, T + 1);
        BODY* opening = nullptr;
        // 45 degrees from the 40 bore at z = 5, run out past the top.
        check_outcome(m.api_kvz_solid_cone(opening, SPAposition(0, 0, 5), SPAposition(0, 0, T + 1), 20, 20 + T - 4));
        Add(opening, bore);
        Cut(bore, body);
        break;
    }
    case Ring::Slotted:
        Cut(Cylinder(m, d / 2, -1, T - 15), body);
        RoundAt(m, body, T - 15, R);
        BoltHoles(m, body, a, d2, d1, 0, T, 0, T - t, 4);
        Cut(Cylinder(m, 13, -1, T + 1), body);
        Cut(Cylinder(m, 15, T - 10, T + 1), body);
        Cut(Cylinder(m, 2, T - 10, T + 1, -20, 0), body);
        {
            BODY* slot = nullptr;
            check_outcome(api_solid_block(SPAposition(-20, -2, T - 10), SPAposition(0, 2, T + 1), slot));
            Cut(slot, body);
        }
        break;
    case Ring::Pocket26:
        Cut(Cylinder(m, d / 2, -1, T - 5), body);
        RoundAt(m, body, T - 5, R);
        BoltHoles(m, body, a, d2, d1, 0, T, 0, T - t, 4);
        Cut(Cylinder(m, 13, -1, T + 1), body);
        break;
    case Ring::Radial: {
        Cut(Cylinder(m, d / 2, -1, T + 1), body);
        BODY* hole = nullptr;
        check_outcome(m.api_kvz_solid_cylinder(hole, SPAposition(0, 0, T / 2), SPAposition(0, D / 2 + 1, T / 2), 2.5));
        Cut(hole, body);
        break;
    }
    default:
        break;
    }
    return body;
}

}  // namespace

void CSBALR_ModelJNEK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const Ring ring = RingOf(p.Type);
    // Given as the depth of the counterbore; the holes want what is left under it.
    if (p.Type.Find(L"JNEK") >= 0 || p.Type.Find(L"JNEW") >= 0 || p.Type.Find(L"JNEL") >= 0)
        p.t = p.T_ - p.t;
    if (ring == Ring::Spigot) {
        p.T_ = 20;
        p.t = 17;
    }
    const CString why = Check(ring, p);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = MakeRing(*this, ring);
        api_simplify_entity(AsEntity(body));
        SPAposition lo, hi;
        check_outcome(api_get_entity_box(AsEntity(body), lo, hi));
        api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, (lo.z() + hi.z()) / 2), SPAvector(0, 1, 0), kPi);

        if (IsPartNumberOn() == 1) {
            if (ring == Ring::Screw) {
                EngraveScrew(*this, body);
            } else {
                BODY* text = nullptr;
                // Round the rim, on the -y side, half as high as the band it sits in.
                double dia = p.D, band = p.T_;
                if (ring == Ring::Stepped) band = p.t - 6;
                if (ring == Ring::Flanged) band = p.T_ - 5;
                if (ring == Ring::Spigot) dia = p.D1, band = 10;
                // No band above the spigot: no text.
                if (band > 0) api_kvz_engrave_ring(text, p.Order, dia, dia * 2 / 3, band / 2, 0.1, 0.7);
                if (text) {
                    api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, band / 2)));
                    api_subtract(text, body);
                }
            }
        }
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
