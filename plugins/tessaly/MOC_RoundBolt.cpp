// The round bolts: stages along +x, a hexagon socket in the head face, the
// wrench flats on order and the part number round the shank.
#include <cmath>

#include "EntityRef.h"
#include "MOC_Model.h"

void MOC_Model::BuildRoundBolt(asm_model*& out, const std::vector<MOC_Stage>& stages,
                               MOC_Checks& checks,
                               const std::function<void(BODY*)>& beforeSocket) {
    const ModelParam& p = m_ModelParam;
    double total = 0;
    for (const MOC_Stage& s : stages) total += s.length;

    // The socket must end inside the bolt, which holds together beyond it; a
    // socket wider than a stage it reaches breaks out through that stage's
    // side.
    if (p.S > 0 && p.C > 0) {
        CString t;
        t.Format(L"the hexagon socket S=%g C=%g runs through the whole bolt", p.S, p.C);
        checks.Require(p.C < total, t);
    }
    // Wrench flats on order: 20 long, ending 10 before the end of the shank.
    if (HasAlteration(L"SC") && stages.size() > 1) {
        const double W = WrenchFlatWidth(stages[1].diameter, p.W);
        CString t;
        t.Format(L"the wrench flats W=%g do not fit on the shank D=%g", W, stages[1].diameter);
        checks.Require(W > 0 && W < stages[1].diameter, t);
        t.Format(L"the shank L=%g is too short for wrench flats (at least 30)", stages[1].length);
        checks.Require(stages[1].length >= 30, t);
    }
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        double x = 0;
        for (const MOC_Stage& s : stages) {
            BODY* c = nullptr;
            api_kvz_solid_cylinder(c, SPAposition(x, 0, 0), SPAposition(x + s.length, 0, 0),
                                   s.diameter / 2);
            if (c && body)
                api_unite(c, body);
            else if (c)
                body = c;
            x += s.length;
        }
        if (body && beforeSocket) beforeSocket(body);
        CutHexSocket(body);
        CutAlterations(body);

        if (IsPartNumberOn() == 1 && body && stages.size() > 1) {
            const MOC_Stage& shank = stages[1];
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, shank.diameter,
                                     stages[0].length + shank.length / 2, 0.8 * shank.length,
                                     shank.diameter / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
