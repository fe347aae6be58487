// The alteration machining every ejector and leader component build applies
// to its main body. The body is a solid of revolution about the x axis from
// its start face at x = 0 to its end face (normally at x = L), diameter D; a
// head, where there is one, lies at the start (diameter H, thickness T). An
// alteration the kernel cannot machine is named in the message ("Error in
// <key>:<kernel text>;") and the part goes out without it.
#include <cmath>

#include "ELC_AlterationSizeSteps.h"
#include "ELC_Model.h"
#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

void CutBlock(BODY* body, const SPAposition& p1, const SPAposition& p2) {
    BODY* tool = nullptr;
    check_outcome(api_solid_block(p1, p2, tool));
    check_outcome(api_subtract(tool, body));
}

}  // namespace

void ELC_Model::MachineAlterations(BODY*& body, const wchar_t* skip) {
    MachineAlterationsExcept(body, [&](const CString& key) { return skip && key == CString(skip); });
}

void ELC_Model::MachineAlterationsExcept(BODY*& body,
                                         const std::function<bool(const CString&)>& consumed) {
    for (int i = 0; i < m_ModelParam.addCount && i < ModelParam::kMaxAdd; ++i) {
        if (consumed(m_ModelParam.add[i])) continue;
        m_sAlterKey = m_ModelParam.add[i];
        AlterationCut(body);
    }
    m_strMessage += m_ModelParam.addOverflow;
}

outcome ELC_Model::AlterationCut(BODY*& body) {
    const CString& key = m_sAlterKey;
    if (IsDimensionAlteration(key)) return outcome();
    void (ELC_Model::*cut)(BODY*) = nullptr;
    const ModelParam& p = m_ModelParam;
    double flatHeight = 0;
    bool bothFlats = false;
    if (key == CString(L"AVC")) {
        cut = &ELC_Model::CutEndFlat;
    } else if (key == CString(L"MC")) {
        cut = &ELC_Model::CutEndTap;
    } else if (key == CString(L"CC")) {
        cut = &ELC_Model::CutGroove;
    } else if (key == CString(L"MMC")) {
        cut = &ELC_Model::CutStartTap;
    } else if (key == CString(L"SC")) {
        cut = &ELC_Model::CutSpannerFlats;
    } else if (key == CString(L"KC") || key == CString(L"KF")) {
        flatHeight = key == CString(L"KC") ? p.KC : p.KF;
    } else if (key == CString(L"WKC") || key == CString(L"WKF")) {
        flatHeight = key == CString(L"WKC") ? p.WKC : p.WKF;
        bothFlats = true;
    } else if (key == CString(L"SOF")) {
        cut = &ELC_Model::CutOilGroove;
    } else {
        m_strMessage += L"No such after processing!;";
        return outcome();
    }
    API_BEGIN
        if (!body) check_outcome(outcome(KERR_NULL_ENTITY, "no body to machine"));
        if (cut)
            (this->*cut)(body);
        else
            CutFlats(body, flatHeight, bothFlats);
    API_END
    AppendError(result, key.utf8().c_str());
    return result;
}

// A slab 0.5 deep on the -y side over the last 10 mm (the block spans the
// body's whole width).
void ELC_Model::CutEndFlat(BODY* body) {
    const ModelParam& p = m_ModelParam;
    const double r = p.D / 2;
    CutBlock(body, SPAposition(p.L, 0.5 - r, -r), SPAposition(p.L - 10, -r, r));
}

// Tapped hole into the end face, size by d2. The end face is where the part
// ends as built: at L for a plain shaft, at 2·lEff + L for a pin with a neck
// and an end step.
void ELC_Model::CutEndTap(BODY* body) {
    const ModelParam& p = m_ModelParam;
    const EndTap tap = EndTapFromBore(p.d2);
    SPAposition low, high;
    check_outcome(api_get_entity_box(AsEntity(body), low, high));
    const SPAposition q(high.x(), 0, 0);
    BODY* tool = nullptr;
    check_outcome(api_kvz_tap_hole(tool, q, tap.thread, tap.depth));
    check_outcome(api_kvz_rotate_orig_axis(tool, q, SPAvector(0, 1, 0), -kPi / 2));  // +z to -x
    check_outcome(api_subtract(tool, body));
}

// Groove t wide and K deep ending at x = CC.
void ELC_Model::CutGroove(BODY* body) {
    const ModelParam& p = m_ModelParam;
    BODY* tool = nullptr;
    check_outcome(api_kvz_sweep_ring(tool, SPAposition(p.CC - p.t, 0, 0), p.D / 2, p.t, p.K));
    check_outcome(api_subtract(tool, body));
}

// Tapped hole 2m deep into the start face: M(MMC) when MMC is above 1, else
// the thread that goes with D.
void ELC_Model::CutStartTap(BODY* body) {
    const ModelParam& p = m_ModelParam;
    const double m = p.MMC > 1 ? p.MMC : StartTapFromDiameter(p.D);
    if (m <= 0) {
        m_strMessage += L"No size for MMC!;";
        return;
    }
    const SPAposition origin(0, 0, 0);
    BODY* tool = nullptr;
    check_outcome(api_kvz_tap_hole(tool, origin, m, 2 * m));
    check_outcome(api_kvz_rotate_orig_axis(tool, origin, SPAvector(0, 1, 0), kPi / 2));  // +z to +x
    check_outcome(api_subtract(tool, body));
}

// Two parallel flats across the head, the width across flats going with D.
void ELC_Model::CutSpannerFlats(BODY* body) {
    const ModelParam& p = m_ModelParam;
    const double a = SpannerWidthFromDiameter(p.D);
    if (a <= 0) {
        m_strMessage += L"No size for SC!;";
        return;
    }
    const double f = p.H / 2;
    if (a / 2 >= f || p.T <= 0) return;  // the flats clear the head
    const double h = std::sqrt(f * f - a * a / 4);
    CutBlock(body, SPAposition(0, -a / 2, h), SPAposition(p.T, -f, -h));
    CutBlock(body, SPAposition(0, a / 2, h), SPAposition(p.T, f, -h));
}

// Everything above z = m along the body D; with both, also below z = -m.
void ELC_Model::CutFlats(BODY* body, double m, bool both) {
    const ModelParam& p = m_ModelParam;
    const double r = p.D / 2, x0 = m_bodyStart, x1 = m_bodyStart + p.L;
    CutBlock(body, SPAposition(x0, -r, r), SPAposition(x1, r, m));
    if (both) CutBlock(body, SPAposition(x0, -r, -r), SPAposition(x1, r, -m));
}

// A groove of radius 1.5 along a right-handed helix on the surface over the
// last SOF millimetres, the pitch going with L. A groove over no length is
// no groove.
void ELC_Model::CutOilGroove(BODY* body) {
    const ModelParam& p = m_ModelParam;
    if (p.SOF <= 0) return;
    const double x0 = p.L - p.SOF, r = p.D / 2;
    EDGE* helix = nullptr;
    check_outcome(api_edge_helix(SPAposition(x0, 0, 0), SPAposition(p.L, 0, 0),
                                 SPAvector(0, -1, 0), r, OilGroovePitch(p.L), true, helix));
    // The section circle starts in the plane y = r and is turned square to the axis.
    const SPAposition centre(x0, r, 0);
    EDGE* circle = nullptr;
    check_outcome(api_curve_ellipse(centre, SPAposition(x0, r, 1.5), 1.0, 0.0, 2 * kPi, circle));
    outcome turned = api_kvz_rotate_orig_axis(circle, centre, SPAvector(0, 0, 1), kPi / 2);
    AppendError(turned, "api_kvz_rotate_orig_axis");
    BODY* section = nullptr;
    check_outcome(api_make_ewire(1, &circle, section));
    ENTITY_LIST faces;
    check_outcome(api_cover_wires(section, faces));
    const sweep_options defaults;
    BODY* tube = nullptr;
    outcome swept = api_sweep_with_options(section, helix, &defaults, tube);
    AppendError(swept, "api_sweep_with_options");
    check_outcome(swept);
    api_del_entity(section);
    api_del_entity(helix);
    check_outcome(api_subtract(tube, body));
}
