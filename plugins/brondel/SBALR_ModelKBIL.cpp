// Extension nozzle bushings KBIL and KBIR with their mounting plate, in one
// frame: the head face on z = 0, the bushing along +z, the plate under it.
//
// Bushing: a head Ø64 x 5, the body D wide to N, the tip a cone of radius 10
// at z = L widening at 30° towards the head. The nozzle cavity inside: a 30°
// lead-in to Ø48 at 3 deep, Ø48 to N - 10, then a cone parallel to the tip's
// to radius 10 at L - X - 5 (the tip wall (X + 5)/√3 thick), and the R11 seat
// whose floor lies X under the tip face. A relief groove 0.5 x 6 under the
// head; the sprue P wide 1 under the tip face, opening at A towards it.
//
// Plate: Ø100 x T (the key "T"), a Ø50 bore 5 deep from the head side that
// widens to Ø(50 + 5·√2) at the far face, four holes Ø6.6 on the Ø85 circle
// counterbored Ø11 x 6.5 from the far face. The part number round the plate.
#include "BrondelSeries.h"

#include <algorithm>
#include <cmath>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::Rad;

namespace {

constexpr double kHeadR = 32, kCavityR = 24, kTipR = 10, kPlateR = 50;

CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

}  // namespace

void CSBALR_ModelKBIL::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double D = p.D, N = p.N, L = p.L, X = p.X, T = p.T_;
    const double s3 = std::sqrt(3.0);
    const double zCone = L - X - 5;                            // the cavity's cone ends here, radius 10
    const double coneR = kTipR + (zCone - (N - 10)) / s3;      // and starts at N - 10 this wide
    const double t = std::tan(Rad(p.A / 2));
    const double sprueLow = p.P / 2 + (1 - 1.3 * X) * t;       // radius where the sprue starts

    CString why;
    if (!(D / 2 > kCavityR + 1) || D / 2 >= kHeadR)
        why = Text(L"The body D=%g must be wider than the 48 wide cavity and narrower than the 64 wide head: no bushing", D);
    else if (!(N > 13) || !(L > N))
        why = Text(L"The body N=%g and the tip to L=%g leave no room for the cavity: no bushing", N, L);
    else if (!(X > 0) || !(zCone > N - 10) || coneR + 1 > D / 2)
        why = Text(L"The seat X=%g under the tip face leaves the cavity's cone no room in the body (L=%g): no bushing",
                   X, L);
    else if (!(p.P > 0) || !(p.A >= 0) || !(sprueLow > 0) || p.P / 2 + t >= kTipR - 1)
        why = Text(L"The sprue P=%g opening at A=%g does not fit in the tip: no bushing", p.P, p.A);
    else if (!(T > 6.5))
        why = Text(L"The plate T=%g is not thicker than its 6.5 deep counterbores: no plate", T);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        check_outcome(api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(0, 0, 5), kHeadR));
        BODY* shank = nullptr;
        check_outcome(api_kvz_solid_cylinder(shank, SPAposition(0, 0, 5), SPAposition(0, 0, N), D / 2));
        check_outcome(api_unite(shank, body));
        // The tip: radius 10 at L, 10 + (L - N)/√3 where it meets the body.
        BODY* tip = nullptr;
        check_outcome(api_kvz_solid_cone(tip, SPAposition(0, 0, N), SPAposition(0, 0, L), kTipR + (L - N) / s3, kTipR));
        check_outcome(api_unite(tip, body));

        BODY* cavity = nullptr;
        check_outcome(api_kvz_solid_cone(cavity, SPAposition(0, 0, -1), SPAposition(0, 0, 3), kCavityR + 4 / s3,
                                         kCavityR));
        BODY* bore = nullptr;
        check_outcome(api_kvz_solid_cylinder(bore, SPAposition(0, 0, 3), SPAposition(0, 0, N - 10), kCavityR));
        check_outcome(api_unite(bore, cavity));
        BODY* cone = nullptr;
        check_outcome(api_kvz_solid_cone(cone, SPAposition(0, 0, N - 10), SPAposition(0, 0, zCone), coneR, kTipR));
        check_outcome(api_unite(cone, cavity));
        BODY* seat = nullptr;
        check_outcome(api_solid_sphere(SPAposition(0, 0, L - X - 11), 11, seat));
        check_outcome(api_unite(seat, cavity));
        check_outcome(api_subtract(cavity, body));

        // Relief groove 0.5 deep from 5 to 11, under the head.
        BODY* groove = nullptr;
        check_outcome(api_kvz_solid_cylinder(groove, SPAposition(0, 0, 5), SPAposition(0, 0, 11), D / 2 + 1));
        BODY* core = nullptr;
        check_outcome(api_kvz_solid_cylinder(core, SPAposition(0, 0, 4), SPAposition(0, 0, 12), D / 2 - 0.5));
        check_outcome(api_subtract(core, groove));
        check_outcome(api_subtract(groove, body));

        // The sprue, P wide 1 under the tip face, from 0.3·X inside the seat
        // to beyond the tip face.
        BODY* sprue = nullptr;
        check_outcome(api_kvz_solid_cone(sprue, SPAposition(0, 0, L - 1.3 * X), SPAposition(0, 0, L + 1), sprueLow,
                                         p.P / 2 + 2 * t));
        check_outcome(api_subtract(sprue, body));
        bodies.add(AsEntity(body));

        BODY* plate = nullptr;
        check_outcome(api_kvz_solid_cylinder(plate, SPAposition(0, 0, -T), SPAposition(0, 0, 0), kPlateR));
        BODY* hole = nullptr;
        check_outcome(api_kvz_solid_cylinder(hole, SPAposition(0, 0, -5), SPAposition(0, 0, 1), 25));
        BODY* flare = nullptr;
        check_outcome(api_kvz_solid_cone(flare, SPAposition(0, 0, -T - 1), SPAposition(0, 0, -5),
                                         25 + 5 / std::sqrt(2.0) * (T - 4) / (T - 5), 25));
        check_outcome(api_unite(flare, hole));
        check_outcome(api_subtract(hole, plate));
        BODY* screw = nullptr;
        check_outcome(api_kvz_solid_cylinder(screw, SPAposition(0, 42.5, -T - 1), SPAposition(0, 42.5, 6.5 - T), 5.5));
        BODY* through = nullptr;
        check_outcome(api_kvz_solid_cylinder(through, SPAposition(0, 42.5, 6.5 - T), SPAposition(0, 42.5, 1), 3.3));
        check_outcome(api_unite(through, screw));
        check_outcome(api_kvz_pattern_subtract(screw, plate, SPAposition(0, 0, 0), SPAvector(0, 0, -1), 4));

        // The part number round the plate's rim at half its thickness.
        FlangeMarking k;
        k.ringDia = 2 * kPlateR;
        k.maxWidth = 2 * kPlateR * 2 / 3;
        k.height = T / 2;
        k.z = -T / 2;
        k.quarterTurn = false;
        EngraveFlange(*this, plate, k);
        bodies.add(AsEntity(plate));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
