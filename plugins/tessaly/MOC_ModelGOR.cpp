// Series GOR: a bolt along +x and its sleeve. The bolt's head is d1 across
// and H long (3 for the Type GORH, whatever H was ordered), with a hexagon
// socket S across flats and 4 deep (C = 4 goes back in the record); its neck
// narrows from M + 0.8 to M across over the sleeve's length less 5, and the
// thread M across ends 10 beyond the sleeve. The sleeve, D across, bored
// M + 1, runs from the head to x = H + L and carries the part number round
// its middle. Handed out: the bolt, then the sleeve.
#include "TessalySeries.h"

#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

void MOC_ModelGOR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (TypeIsOneOf({L"GORH"})) p.H = 3;
    const double H = p.H, L = p.L, M = p.M, D = p.D;
    MOC_Checks checks(L"GOR");
    for (auto [key, v] : {std::pair{L"H", H}, {L"d1", p.d1}, {L"L", L}, {L"M", M}, {L"D", D}, {L"S", p.S}})
        checks.Positive(key, v);
    CString why;
    why.Format(L"the sleeve L=%g is not longer than the neck's taper end (5)", L);
    checks.Require(L > 5, why);
    why.Format(L"the sleeve D=%g leaves no wall round the bolt M=%g", D, M);
    checks.Require(M + 1 < D, why);
    why.Format(L"the hexagon socket S=%g does not fit in the head d1=%g", p.S, p.d1);
    checks.Require(p.S / std::cos(shape_steps::Rad(30)) < p.d1, why);
    // A head shorter than the socket's depth 4 lets it reach into the neck.
    why.Format(L"the hexagon socket S=%g breaks out of the neck M=%g behind the head H=%g", p.S, M, H);
    checks.Require(H >= 4 || p.S / std::cos(shape_steps::Rad(30)) < M + 0.8, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* bolt = nullptr;
    BODY* sleeve = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(bolt, SPAposition(0, 0, 0), SPAposition(H, 0, 0), p.d1 / 2);
        BODY* neck = nullptr;
        api_kvz_solid_cone(neck, SPAposition(H, 0, 0), SPAposition(L + H - 5, 0, 0), M / 2 + 0.4, M / 2);
        shape_steps::UniteInto(neck, bolt);
        BODY* thread = nullptr;
        api_kvz_solid_cylinder(thread, SPAposition(L + H - 5, 0, 0), SPAposition(L + H + 10, 0, 0), M / 2);
        shape_steps::UniteInto(thread, bolt);
        p.C = 4;
        CutHexSocket(bolt);

        api_kvz_solid_cylinder(sleeve, SPAposition(H, 0, 0), SPAposition(L + H, 0, 0), D / 2);
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(H, 0, 0), SPAposition(L + H, 0, 0), M / 2 + 0.5);
        shape_steps::Subtract(bore, sleeve);

        CutAlterations(bolt);
        if (IsPartNumberOn() == 1 && sleeve) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, L / 2 + H, 0.8 * L, D / 2, 0.1, 0.7, 0);
            CutText(text, sleeve);
        }
        shape_steps::AddSolid(bodies, bolt);
        shape_steps::AddSolid(bodies, sleeve);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
