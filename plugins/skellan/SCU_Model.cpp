// The slide-core-unit model base: the base build and the steps every build
// shares.
#include "SCU_Model.h"

#include <cmath>

#include "EntityRef.h"
#include "SCU_DimensionRules.h"

void CSCU_Model::RunBuild(asm_model*& out) {
    const CString fault = SkellanDimensionFault(m_ModelParam);
    if (!fault.IsEmpty()) {
        m_strMessage += fault;
        out = nullptr;
        return;
    }
    Build(out);
}

void CSCU_Model::FinishCheckedBuild(asm_model*& out, ENTITY_LIST& bodies, const wchar_t* part) {
    bool whole = bodies.count() > 0;
    bodies.init();
    for (ENTITY* e = bodies.next(); e && whole; e = bodies.next())
        whole = api_check_solid(AsBody(e));
    if (!whole) {
        CString why;
        why.Format(L"The %ls could not be made as a valid solid from these dimensions", part);
        return Refuse(out, why);
    }
    FinishBuild(out, bodies);
}

void CSCU_Model::ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1,
                              double d2) {
    // A fresh pick each time: a miss must not chamfer an edge of an earlier pick.
    EDGE* edge = nullptr;
    api_kvz_pick_edge(body, p, v, edge);
    api_kvz_chamfer_edge(edge, d1, d2);
}

void CSCU_Model::ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1,
                              double d2, const SPAposition& q, const SPAvector& w) {
    EDGE* edge = nullptr;
    api_kvz_pick_edge(body, p, v, edge);
    FACE* face = nullptr;
    api_kvz_pick_face(body, q, w, face);
    // Measured on that face only when it borders the edge; otherwise the
    // chamfer is still made, with d1 on whichever face the kernel takes.
    if (!api_kvz_chamfer_edge(edge, d1, d2, face).ok() && face)
        api_kvz_chamfer_edge(edge, d1, d2);
}

void CSCU_Model::RoundByRay(BODY* body, const SPAposition& p, const SPAvector& v, double radius) {
    EDGE* edge = nullptr;
    api_kvz_pick_edge(body, p, v, edge);
    api_kvz_round_edge(edge, radius);
}

bool CSCU_Model::AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
