// The assembled slide unit: three template parts (A the housing, B the slide,
// C the base) named after the series and the Order's first size. The seat of
// B is cut into A at the unit's angle and height, B and C are turned by the
// angle about +y and raised by G, C of the RF-VORMU series gets its pocket,
// bore and corner reliefs, and A of F-VORMI is fitted to the length L. The
// unit then lies a quarter turn about +x; the part number goes on A's side
// face (on B for RF-VORMUP, whose unit has no housing). Output: B, C, A.
#include "SkellanSeries.h"

#include <cmath>

#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"
#include "SCU_TemplateNames.h"
#include "ShapeSteps.h"
#include "TemplateImport.h"

using namespace shape_steps;

namespace {

// Everything of the body beyond the plane x = at on the side sign (+1: x > at).
void CutBeyond(BODY* body, double at, int sign) {
    if (sign > 0)
        Subtract(Block(SPAposition(at, -1000, -1000), SPAposition(1000, 1000, 1000)), body);
    else
        Subtract(Block(SPAposition(-1000, -1000, -1000), SPAposition(at, 1000, 1000)), body);
}

BODY* Copy(BODY* body) {
    BODY* copy = nullptr;
    if (body) api_copy_body(body, copy);
    return copy;
}

// The merged body of a template part; null when the file gives no solid.
BODY* ImportPart(const CString& name) {
    BODY* body = nullptr;
    api_kvz_import_merged(TemplatePath(template_folder::Skellan, name), body);
    if (body && api_face_count(body) == 0) {
        api_del_entity(AsEntity(body));
        body = nullptr;
    }
    return body;
}

}  // namespace

void CSCU_ModelGUNTEM::Fit(BODY* part) {
    if (!part) return;
    api_kvz_rotate_orig_axis(part, SPAposition(0, 0, 0), SPAvector(0, 1, 0), Rad(m_ModelParam.Angle));
    Move(part, SPAvector(0, 0, m_ModelParam.G));
}

void CSCU_ModelGUNTEM::CutSeat(BODY* partA) {
    const ModelParam& p = m_ModelParam;
    BODY* seat = Block(SPAposition(-500, -p.N / 2, -p.S / 2), SPAposition(500, p.N / 2, p.S / 2));
    if (!seat) return;
    api_kvz_rotate_orig_axis(seat, SPAposition(0, 0, 0), SPAvector(0, 1, 0), Rad(p.Angle));
    CutBeyond(seat, -p.L / 2, -1);
    CutBeyond(seat, p.L / 2, +1);
    Move(seat, SPAvector(0, 0, p.G));
    Subtract(seat, partA);
}

void CSCU_ModelGUNTEM::CutPocket(BODY* partC) {
    const ModelParam& p = m_ModelParam;
    const double A = p.A, B = p.B, top = p.h / 2, floor = p.h / 2 - p.h1;
    Subtract(Block(SPAposition(-B / 2, -A / 2, floor), SPAposition(B / 2, A / 2, top)), partC);
    BODY* bore = nullptr;
    api_kvz_solid_cylinder(bore, SPAposition(0, 0, -p.h), SPAposition(0, 0, p.h), p.d / 2);
    Subtract(bore, partC);
    // Reliefs of an eighth of the pocket's smaller side on its corners; where
    // they would reach the width N1 they shrink to whole millimetres and move
    // inwards in y by their radius.
    double rho = std::min(B, A) / 8, inset = 0;
    if (!(2 * rho + A < p.N1)) {
        rho = std::trunc(rho);
        inset = rho;
    }
    if (rho <= 0) return;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            const double x = sx * B / 2, y = sy * (A / 2 - inset);
            BODY* relief = nullptr;
            api_kvz_solid_cylinder(relief, SPAposition(x, y, floor), SPAposition(x, y, top), rho);
            Subtract(relief, partC);
        }
}

void CSCU_ModelGUNTEM::FitLength(BODY*& partA) {
    const ModelParam& p = m_ModelParam;
    const double L = p.L;
    if (!partA) return;
    if (p.ECR > 0) {
        BODY* end = Copy(partA);
        CutBeyond(partA, L / 2, +1);
        CutBeyond(end, L / 2 + 5, -1);
        Move(end, SPAvector(-5, 0, 0));
        Unite(end, partA);
        return;
    }
    if (p.EDR > 0) return;
    BODY* left = Copy(partA);
    BODY* right = Copy(partA);
    CutBeyond(left, -L / 2 - 5, +1);
    Move(left, SPAvector(5, 0, 0));
    CutBeyond(partA, -L / 2, -1);
    CutBeyond(partA, L / 2, +1);
    CutBeyond(right, L / 2 + 5, -1);
    Move(right, SPAvector(-5, 0, 0));
    Unite(left, partA);
    Unite(right, partA);
}

void CSCU_ModelGUNTEM::Mark(BODY* partA, BODY* partB) {
    const ModelParam& p = m_ModelParam;
    const double depth = p.D <= 0.2 ? 0.05 : 0.1;
    const bool onB = TypeIsOneOf({L"RF-VORMUP"});
    BODY* target = onB ? partB : partA;
    if (!target) return;
    BODY* text = nullptr;
    if (onB) {
        api_kvz_engrave_plate(text, p.Order, 0.6 * p.a, p.S / 2, depth, 0.7, 0);
        Move(text, SPAvector(0, (p.S - 10) / 4 + 5, -p.N / 2));
    } else {
        api_kvz_engrave_plate(text, p.Order, 0.6 * p.L, p.H / 2, depth, 0.7, 0);
        Move(text, SPAvector(0, -p.H / 2, -p.W / 2));
    }
    if (text) api_kvz_subtract_text(text, target);
}

void CSCU_ModelGUNTEM::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const GuntemNames names = GuntemPartNames(p);
    // The unit of RF-VORMUP has no housing: part A is neither needed nor output.
    const bool withA = !TypeIsOneOf({L"RF-VORMUP"});
    for (const CString* name : {&names.a, &names.b, &names.c}) {
        if (name == &names.a && !withA) continue;
        if (!IsPlainTemplateStem(*name))
            return Refuse(out, CString(L"The Order \"") + p.Order + L"\" names no template part");
        if (TemplatePath(template_folder::Skellan, *name).IsEmpty())
            return Refuse(out, CString(L"The template part ") + *name + L".stp is not installed");
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* a = withA ? ImportPart(names.a) : nullptr;
        BODY* b = ImportPart(names.b);
        BODY* c = ImportPart(names.c);
        if (!b || !c || (withA && !a))
            check_outcome(outcome(KERR_FILE, "a template part holds no solid body"));
        CutSeat(a);
        Fit(b);
        if (TypeIsOneOf({L"RF-VORMU", L"RF-VORMUP"})) CutPocket(c);
        Fit(c);
        if (TypeIsOneOf({L"F-VORMI"})) FitLength(a);
        for (BODY* part : {a, b, c})
            if (part)
                api_kvz_rotate_orig_axis(part, SPAposition(0, 0, 0), SPAvector(1, 0, 0), kPi / 2);
        if (IsPartNumberOn() == 1) Mark(a, b);
        AddSolid(bodies, b);
        AddSolid(bodies, c);
        AddSolid(bodies, a);
    API_END
    if (Failed(out, result)) return;
    FinishCheckedBuild(out, bodies, L"slide unit");
}
