// Steps the two angled locking blocks share: the blank with its slanted end
// and the edge breaks. The blank is L long from x = -l, A wide about y = 0,
// T deep below z = 0; its -x end is slanted by G degrees from z = -E down.
#pragma once

#include <vector>

#include "AP_BlockSteps.h"

namespace ap_block {

// The block body; the cutter for the slanted end is appended to tools.
inline BODY* AngledBlockBlank(CAP_Model& m, std::vector<BODY*>& tools) {
    const ModelParam& p = m.m_ModelParam;
    const double L = p.L, A = p.A, T = p.T, E = p.E, l = p.l;
    BODY* body = Box(-l, -A / 2, 0, L - l, A / 2, -T);
    BODY* slope = Box(-l, -A / 2, -E, -l - L, A / 2, -2 * T);
    TurnAboutY(m, AsEntity(slope), SPAposition(-l, 0, -E), -p.G);
    tools.push_back(slope);
    return body;
}

// Chamfers 0.5 the top edges met from the origin along +-x and +-y, and rounds
// 2 the bottom edge at the slanted end.
inline void BreakAngledBlockEdges(CAP_Model& m, BODY* body) {
    const double T = m.m_ModelParam.T;
    const SPAposition o(0, 0, 0);
    for (const SPAvector& v : {SPAvector(-1, 0, 0), SPAvector(1, 0, 0), SPAvector(0, -1, 0), SPAvector(0, 1, 0)})
        ChamferByRay(m, body, o, v, 0.5);
    RoundByRay(m, body, SPAposition(0, 0, -T), SPAvector(-1, 0, 0), 2);
}

}  // namespace ap_block
