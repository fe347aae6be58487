// Steps the gate-bushing series builds share: where the front starts, the
// ordered alterations, the eighth turn, rounds found by a ray, the part-number
// marking and the common ending of a build.
#include <cstdio>

#include "EntityRef.h"
#include "PPGB_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

// The part number is cut this deep, its letters 0.7 as wide as high.
constexpr double kMarkDepth = 0.1;
constexpr double kMarkWidthRatio = 0.7;

}  // namespace

double CPPGB_Model::FrontStart(bool straightGateToo) const {
    const ModelParam& p = m_ModelParam;
    const bool atLMinusB = EndsWith2A(p.Type) || (straightGateToo && IsStraightGateSeries(p.Type));
    return atLMinusB ? p.L - p.B : p.L - p.B - p.C;
}

void CPPGB_Model::RunAlterations(BODY*& body) {
    const int count = m_ModelParam.addCount < ModelParam::kMaxAdd ? m_ModelParam.addCount
                                                                  : ModelParam::kMaxAdd;
    for (int i = 0; i < count; ++i) {
        m_strAlteration = m_ModelParam.add[i];
        CutAlteration(body);  // a failed cut is rolled back; the part goes on without it
    }
}

void CPPGB_Model::EighthTurn(BODY* body) {
    api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(1, 0, 0), kPi / 4);
}

void CPPGB_Model::RoundTowards(BODY* body, const SPAposition& towards, double radius) {
    EDGE* edge = nullptr;
    api_kvz_pick_edge(body, SPAposition(0, 0, 0), towards - SPAposition(0, 0, 0), edge);
    api_kvz_round_edge(edge, radius);
}

void CPPGB_Model::MarkCylinder(BODY* body, double d, double x0, double maxWidth, double g) {
    if (!body || maxWidth <= 0 || IsPartNumberOn() != 1) return;
    BODY* text = nullptr;
    api_kvz_engrave_cylinder(text, m_ModelParam.Order, d, x0, maxWidth, g, kMarkDepth,
                             kMarkWidthRatio, 0);
    // A text that could not be made is left off; the part stays whole.
    if (text) api_subtract(text, body);
}

bool CPPGB_Model::NotBuilt(const CString& why) {
    asm_model* none = nullptr;
    Refuse(none, CString(L"Not built: ") + why);
    return false;
}

void CPPGB_Model::FinishIfMade(asm_model*& out, ENTITY_LIST& bodies, const outcome& result) {
    if (!result.ok()) {
        NotBuilt(CString(L"the geometry failed (") + CString(result.text().c_str()) + L")");
        out = nullptr;
        return;
    }
    FinishBuild(out, bodies);
}
