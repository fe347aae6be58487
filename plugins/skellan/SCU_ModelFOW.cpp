// The base plate, L long along x: a base b wide and h high carrying a rail
// A wide up to z = r, with relief grooves along both sides of the rail's
// root. The ordered TC lowers the base (and the rail top with it), HC
// narrows the base. Rails up to 80 high get grooves tilted into the corner
// (45 degrees up to 50 high, 30 above), from 81 on straight slots 0.2 wide
// and 2 high. The part number is marked on the base's side face y = -b/2.
#include "SkellanSeries.h"

#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Base height, base width and rail height, with the ordered changes.
void Sizes(const ModelParam& p, double& h, double& b, double& r) {
    const bool lowered = p.TC > -0.5;
    h = lowered ? p.TC : p.tt;
    b = p.HC > -0.5 ? p.HC : p.W;
    r = lowered ? p.T - (p.tt - p.TC) : p.T;
}

}  // namespace

CString CSCU_ModelFOW::Fault() const {
    const ModelParam& p = m_ModelParam;
    double h = 0, b = 0, r = 0;
    if (!AllFinite({p.A, p.L, p.T, p.W, p.tt, p.TC, p.HC}))
        return L"A dimension of the base plate is not a finite number";
    Sizes(p, h, b, r);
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
    Sizes(p, h, b, r);
    const double L = p.L, A = p.A, T = p.T;

    ENTITY_LIST bodies;
    BODY* plate = nullptr;
    API_BEGIN
        plate = Block(SPAposition(-L / 2, -b / 2, 0), SPAposition(L / 2, b / 2, h));
        Unite(Block(SPAposition(-L / 2, -A / 2, 0), SPAposition(L / 2, A / 2, r)), plate);

        if (T >= 81) {
            Subtract(Block(SPAposition(-L / 2, -A / 2, h), SPAposition(L / 2, 0.2 - A / 2, h + 2)),
                     plate);
            Subtract(Block(SPAposition(-L / 2, A / 2 - 0.2, h), SPAposition(L / 2, A / 2, h + 2)),
                     plate);
        } else if (T <= 80) {
            const double tilt = T <= 50 ? kPi / 4 : kPi / 6;
            BODY* left = Block(SPAposition(-L / 2, -A / 2 - 0.5, h - 0.5),
                               SPAposition(L / 2, 0.3 - A / 2, h + 0.5));
            BODY* right = Block(SPAposition(-L / 2, A / 2 + 0.5, h - 0.5),
                                SPAposition(L / 2, A / 2 - 0.3, h + 0.5));
            if (left)
                api_kvz_rotate_orig_axis(left, SPAposition(0, -A / 2, h), SPAvector(1, 0, 0), -tilt);
            if (right)
                api_kvz_rotate_orig_axis(right, SPAposition(0, A / 2, h), SPAvector(1, 0, 0), tilt);
            Subtract(left, plate);
            Subtract(right, plate);
        }
        // A rail between 80 and 81 high gets no grooves.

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
