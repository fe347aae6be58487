/*
 * Builds the flanged sprue-bushing body from a FlangedLayout and the parameter record, then
 * finishes it for output. CheckFlanged is meant to run first and returns the first reason the
 * dimensions make no bushing; only on an empty text should BuildFlangedBody be called.
 * BuildFlangedBody makes the flange and then adds or cuts the shank, seat, inlet, tip collar,
 * sprue, under-flange finish, key bar, flange features and tip alterations in that order. Each
 * later cut assumes the earlier solids are already in place. ToOutputFrame, AddScrews and
 * EngraveFlange then turn the pieces into the output frame, list the screws and mark the flange.
 */
#include "SBALR_BushingSteps.h"

#include <algorithm>
#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;
using shape_steps::Rad;

namespace sbalr {

namespace {

// True as soon as one field is above 0; fields left at their -1 default and an empty list give
// false.
bool AnyOrdered(std::initializer_list<double> fields) {
    for (double f : fields)
        if (f > 0) return true;
    return false;
}

// A format with a single %g leaves b unused.
CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

// A null tool is skipped; a kernel error throws through check_outcome into the caller's API_BEGIN
// block.
void Subtract(BODY* tool, BODY* body) {
    if (tool) check_outcome(api_subtract(tool, body));
}

}  // namespace

CString CheckFlanged(const ModelParam& p, const FlangedLayout& f) {
    if (!(f.Df > 0) || !(f.hf > 0))
        return Text(L"The flange %g x %g has no size: no bushing", f.Df, f.hf);
    // With BN ordered, MakeFlange cuts no bolt holes, so their fit is not checked.
    if (f.bolts && p.BN <= 0) {
        if (f.cbDepth >= f.hf)
            return Text(L"The flange is %g thick, too thin for its %g deep counterbores: no bushing",
                        f.hf, f.cbDepth);
        if (f.pcd / 2 + f.holeDia / 2 >= f.Df / 2)
            return Text(L"The bolt holes on the %g circle do not fit in the flange of diameter %g: no bushing",
                        f.pcd, f.Df);
    }
    if (!(p.P > 0)) return Text(L"The sprue diameter P=%g is not above 0: no bushing", p.P);
    if (p.L > 0) {
        // A shank wider than the flange is made all the same: the flange then
        // sits inside the shank's end.
        if (!(p.D > 0)) return Text(L"The shank diameter D=%g is not above 0: no bushing", p.D);
        if (p.P >= p.D)
            return Text(L"The sprue diameter P=%g does not fit in the shank of diameter D=%g: no bushing",
                        p.P, p.D);
        // Without its angle the tapered shank cannot be made: the bushing
        // would be handed out without it.
        if (f.taper && !(p.G > 0))
            return Text(L"The tapered shank needs its half angle G above 0 (G=%g): no bushing", p.G);
        // V must lie strictly above P and no higher than D.
        if (f.taper && (!(p.V > p.P) || p.V > p.D))
            return Text(L"The tip diameter V=%g must lie between the sprue P and the shank D=%g: no bushing",
                        p.V, p.D);
    }
    // A flat beyond the flange's rim cuts nothing and carries no text.
    for (double q : {p.KC, p.WKC}) {
        if (!(q > 0)) continue;
        // A flat at q <= D/2 would cut into the shank; with no shank, any positive q passes.
        if (p.L > 0 && q <= p.D / 2)
            return Text(L"A flat %g from the axis must clear the shank of diameter %g: no bushing", q, p.D);
    }
    return CString();
}

BODY* BuildFlangedBody(CSBALR_Model& m, const FlangedLayout& f) {
    const ModelParam& p = m.m_ModelParam;
    const double hf = f.hf, L = p.L;
    BODY* body = nullptr;
    m.MakeFlange(f.Df, hf, f.cbDepth, f.holeDia, f.cbDia, f.pcd, p.BN, p.BC, f.bolts, body);
    if (!body) return nullptr;

    // A seat radius of 4 or less means no seat, so the sprue is then measured from the nozzle
    // face.
    const bool shank = L > 0, seat = p.SR > 4;
    if (shank) {
        if (f.taper) {
            m.MakeTaperShank(p.V, p.D, L, p.G, hf, body);
        } else {
            API_BEGIN
                BODY* cyl = nullptr;
                // The cylinder runs from the flange's underside at hf to the tip at hf + L.
                check_outcome(m.api_kvz_solid_cylinder(cyl, SPAposition(0, 0, hf),
                                                       SPAposition(0, 0, hf + L), p.D / 2));
                check_outcome(api_unite(cyl, body));
            API_END
            m.AppendError(result, "shank");
        }
    }
    if (seat) {
        m.CutNozzleSeat(p.SR, f.seat, body);
        if (f.inletDia > 0) {
            // From where the seat is inletDia wide down to P + 2 at F + 3.
            const double r = f.inletDia / 2;
            // The spherical seat reaches radius r at a sagitta SR - sqrt(SR² - r²) above its
            // floor. For example, SR 11, inletDia 7 and seat 3 give 3 - (11 - 10.428) = 2.428.
            const double z0 = f.seat - (p.SR - std::sqrt(p.SR * p.SR - r * r));
            API_BEGIN
                BODY* inlet = nullptr;
                check_outcome(m.api_kvz_solid_cone(inlet, SPAposition(0, 0, z0),
                                                   SPAposition(0, 0, p.F + 3), r, p.P / 2 + 1));
                Subtract(inlet, body);
            API_END
            m.AppendError(result, "conical inlet");
        }
    }
    // The tip collar is added only with a shank, tip alterations and ZC ordered.
    if (shank && f.tipAlterations && p.ZC > 0) m.AddTipFlare(hf, L, p.U, p.S2, p.T2, body);
    if (f.straightSprue) {
        // P wide up to where the inlet ends, then opening at A to beyond the tip.
        const double zs = std::max(p.F + 3, 0.0), top = hf + L + p.U + 1;
        API_BEGIN
            BODY* hole = nullptr;
            if (zs > 0)
                check_outcome(m.api_kvz_solid_cylinder(hole, SPAposition(0, 0, -1),
                                                       SPAposition(0, 0, zs), p.P / 2));
            BODY* cone = nullptr;
            check_outcome(m.api_kvz_solid_cone(cone, SPAposition(0, 0, zs), SPAposition(0, 0, top),
                                               p.P / 2,
                                               p.P / 2 + std::tan(Rad(p.A / 2)) * (top - zs)));
            if (hole) check_outcome(api_unite(hole, cone));
            Subtract(cone, body);
        API_END
        m.AppendError(result, "sprue hole");
    } else {
        // SR is passed only when a seat exists and the sprue does not start at the face; 0 makes
        // CutSprueHole measure from the face.
        m.CutSprueHole(hf, seat && !f.sprueFromFace ? p.SR : 0, f.seat, L, p.P, p.U, p.A, body);
    }
    if (shank) {
        if (f.roundUnderFlange) {
            EDGE* e = nullptr;
            // The ray from (0, D/2 + 1, hf + 1) along (0, -1, -1) passes exactly through (0, D/2,
            // hf), the edge where the shank meets the flange.
            m.api_kvz_pick_edge(body, SPAposition(0, p.D / 2 + 1, hf + 1), SPAvector(0, -1, -1), e);
            m.api_kvz_round_edge(e, 1);
        } else if (f.Df / 2 >= p.D / 2 + 0.2) {
            // The relief groove runs out on the flange's underside; a shank
            // as wide as the flange leaves no underside to relieve.
            m.CutReliefGroove(hf, p.D, body);
        }
    }
    if (f.keyA > 0) {
        m.AddKeyBar(f.keyA, f.keyB, 0, body);
        // The key bar is added after the seat, so the seat is cut again to clear any part of the
        // bar inside the recess.
        if (seat) m.CutNozzleSeat(p.SR, f.seat, body);
    }
    // The pin hole goes 15 from the axis and is 6 wide; each feature is cut only when its field is
    // ordered.
    m.CutFlangeFeatures(p.KP, p.KC, p.WKC, p.RC, hf, f.Df, L, 15, 6, body);
    // Without a shank or tip alterations, the radial hole and runners are skipped.
    if (!shank || !f.tipAlterations) return body;
    if (p.NC > 0) m.CutRadialHole(6, 4, f.Df, hf, f.radialDown, body);
    // The W sections are made only when some W layout is ordered. They are sheet bodies owned
    // here, so they are deleted after cutting.
    if (AnyOrdered({p.AHW, p.AIW, p.AXW, p.ATW, p.AJW, p.ALW, p.APW})) {
        BODY *xRun = nullptr, *yRun = nullptr;
        m.MakeRunnerProfileW(p.W, p.t2, p.GC, hf, L, xRun, yRun);
        m.CutRunnersW(p.AHW, p.AIW, p.AXW, p.ATW, p.AJW, p.ALW, p.APW, L, hf, xRun, yRun, body);
        if (xRun) api_del_entity(AsEntity(xRun));
        if (yRun) api_del_entity(AsEntity(yRun));
    }
    // Half-round runners need no section body, so CutRunnersR is called unconditionally and cuts
    // only ordered layouts.
    m.CutRunnersR(p.BHR, p.BIR, p.BXR, p.BTR, p.BJR, p.BLR, p.BPR, p.R2, L, hf, body);
    if (AnyOrdered({p.CIQ, p.CHQ, p.CXQ, p.CTQ, p.CJQ, p.CLQ, p.CPQ})) {
        BODY *yRun = nullptr, *xRun = nullptr;
        // The Q section calls take yRun before xRun, the reverse of the W calls.
        m.MakeRunnerProfileQ(p.Qh, L, hf, yRun, xRun);
        m.CutRunnersQ(p.CIQ, p.CHQ, p.CXQ, p.CTQ, p.CJQ, p.CLQ, p.CPQ, yRun, xRun, L, hf, body);
        if (xRun) api_del_entity(AsEntity(xRun));
        if (yRun) api_del_entity(AsEntity(yRun));
    }
    return body;
}

// The rotation applies first, then the translation, so z' = hf - z. The build-frame underside at
// hf lands on 0, the nozzle face on hf, and the tip at hf + L on -L.
void ToOutputFrame(ENTITY* e, double hf) {
    if (!e) return;
    api_transform_entity(e, rotate_transf(kPi, SPAvector(0, 1, 0)) *
                                translate_transf(SPAvector(0, 0, hf)));
}

// Ownership of a and b passes to the list or, with BN ordered, they are deleted.
void AddScrews(ENTITY_LIST& bodies, BODY* a, BODY* b, double BC, double BN) {
    if (BN > 0) {
        for (BODY* s : {a, b})
            if (s) api_del_entity(AsEntity(s));
        return;
    }
    if (BC > 0) {
        for (BODY* s : {a, b}) {
            BODY* copy = nullptr;
            if (!s || !api_copy_body(s, copy).ok() || !copy) continue;
            // A quarter turn about z moves a pair at ±x (four bolts) onto ±y, giving four screws.
            // A copy that fails is silently skipped.
            api_transform_entity(AsEntity(copy), rotate_transf(kPi / 2, SPAvector(0, 0, 1)));
            bodies.add(AsEntity(copy));
        }
    }
    for (BODY* s : {a, b})
        if (s) bodies.add(AsEntity(s));
}

double FlatTextWidth(double radius, double q) {
    // For example, radius 20 and q 15 give a chord of 2·sqrt(175) = 26.46, so the width is 21.17.
    return q < radius ? 0.8 * 2 * std::sqrt(radius * radius - q * q) : 0;
}

void EngraveFlange(CSBALR_Model& m, BODY* body, const FlangeMarking& k) {
    // Nothing is engraved unless the part-number switch returns exactly 1.
    if (!body || m.IsPartNumberOn() != 1) return;
    if (k.plate && !(k.maxWidth > 0)) return;
    const CString& order = m.m_ModelParam.Order;
    BODY* text = nullptr;
    const SPAposition o(0, 0, 0);
    if (k.plate) {
        m.api_kvz_engrave_plate(text, order, k.maxWidth, k.height, 0.1, 0.7, 0);
        if (!text) return;
        // The marking plane z = 0 with the material on +z turns onto x = 0
        // with the material on +x, the text line along -y.
        m.api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(-1, 0, 0), kPi / 2);
        m.api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(0, 0, -1), kPi / 2);
        // A KC flat at +q in the build frame lies at -q after ToOutputFrame's half turn, so the
        // text moves to x = -q at height z.
        api_transform_entity(AsEntity(text), translate_transf(SPAvector(-k.q, 0, k.z)));
    } else {
        m.api_kvz_engrave_ring(text, order, k.ringDia, k.maxWidth, k.height, 0.1, 0.7);
        if (!text) return;
        if (k.quarterTurn)
            m.api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(0, 0, -1), kPi / 2);
        api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, k.z)));
    }
    api_subtract(text, body);
}

}  // namespace sbalr
