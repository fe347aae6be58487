// The base plate, L long along x: a base b wide and h high carrying a rail
// A wide up to z = r, with relief grooves along both sides of the rail's
// root. The ordered TC lowers the base (and the rail top with it), HC
// narrows the base. Rails up to 80 high get grooves tilted into the corner
// (45 degrees up to 50 high, 30 above), from 81 on straight slots 0.2 wide
// and 2 high. The part number is marked on the base's side face y = -b/2.
#include "SkellanSeries.h"

#include "ShapeSteps.h"

using namespace shape_steps;

CString CSCU_ModelFOW::Fault() const {
    const ModelParam& p = m_ModelParam;
    double h = 0, b = 0, r = 0;
    if (!AllFinite({p.A, p.L, p.T, p.W, p.tt, p.TC, p.HC}))
        return L"A dimension of the base plate is not a finite number";
    RailPlateSizes(p, h, b, r);
    if (p.L <= 0 || h <= 3 || b <= 0)
        return L"The base plate needs a length L, a base height above 3 and a base width";
    // A rail as wide as the base or wider is built all the same: the plate is
    // then the rail alone, its root grooves cut into its sides at height h.
    if (p.A <= 0 || r <= h + 2)
        return L"The rail needs a width A and a height above the base";
    return CString();
}

void CSCU_ModelFOW::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    double h = 0, b = 0, r = 0;
    RailPlateSizes(p, h, b, r);
    const double L = p.L, A = p.A, T = p.T;

    ENTITY_LIST bodies;
    BODY* plate = nullptr;
    API_BEGIN
        plate = MakeRailPlate(L, A, T, h, b, r, false);

        if (plate && IsPartNumberOn() == 1) {
            if (p.HC > 0) p.W = p.HC;
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * L, 2, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                Move(text, SPAvector(0, -p.W / 2, 2));
                Subtract(text, plate);
            }
        }
        AddSolid(bodies, plate);
    API_END
    FinishCheckedBuild(out, bodies, L"base plate");
}
