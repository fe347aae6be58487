// The rail block, L long along x, W wide and 28 high: a base 8 high carrying
// two rails between |y| = A/2 and B/2, relieved 1 deep underneath from 5 in
// from each side to |y| = S/2, with a cross bore 8 across at z = 18 along y.
// A loose pin 8 across, with a spherical end towards -y and a chamfered top
// end, lies in the cross bore; its length grows with W. The part number is
// marked on the base's side face y = -W/2.
#include "SkellanSeries.h"

#include <cmath>

#include "ShapeSteps.h"

using namespace shape_steps;

CString CSCU_ModelGEMBO::Fault() const {
    const ModelParam& p = m_ModelParam;
    if (!AllFinite({p.A, p.B, p.L, p.S, p.W}))
        return L"A dimension of the block is not a finite number";
    if (p.L <= 0 || p.A <= 0 || p.B <= p.A || p.W < p.B)
        return L"The rail block needs a length L and a slot A narrower than the rails' outside B, "
               L"within the width W";
    if (p.B - p.A <= 8)
        return L"The rails between A and B are too thin for the cross bore";
    if (p.S < 0 || p.S >= p.W - 10)
        return L"The bottom reliefs need S below W - 10";
    return CString();
}

void CSCU_ModelGEMBO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    const double L = p.L, W = p.W, A = p.A, B = p.B, S = p.S;
    // The pin's length by the block's width.
    const double n = W > 40 ? 40 : (W > 30 ? 25 : 20);
    const double capRim = 8 - std::sqrt(48.0);  // where the spherical end meets the pin

    ENTITY_LIST bodies;
    BODY* block = nullptr;
    BODY* pin = nullptr;
    API_BEGIN
        block = Block(SPAposition(-L / 2, -W / 2, 0), SPAposition(L / 2, W / 2, 28));
        Subtract(Block(SPAposition(-L / 2, -W / 2, 8), SPAposition(L / 2, -B / 2, 28)), block);
        Subtract(Block(SPAposition(-L / 2, B / 2, 8), SPAposition(L / 2, W / 2, 28)), block);
        Subtract(Block(SPAposition(-L / 2, -A / 2, 8), SPAposition(L / 2, A / 2, 28)), block);
        Subtract(Block(SPAposition(-L / 2, 5 - W / 2, 0), SPAposition(L / 2, -S / 2, 1)), block);
        Subtract(Block(SPAposition(-L / 2, S / 2, 0), SPAposition(L / 2, W / 2 - 5, 1)), block);
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, -W / 2, 18), SPAposition(0, W / 2, 18), 4);
        Subtract(bore, block);

        // The pin along +z: the spherical end of radius 8 from z = 0 to its
        // rim of radius 4, the shank up to z = n with a 15-degree lead.
        api_kvz_solid_cylinder(pin, SPAposition(0, 0, capRim), SPAposition(0, 0, n), 4);
        BODY* ball = nullptr;
        api_solid_sphere(SPAposition(0, 0, 8), 8, ball);
        BODY* above = nullptr;
        api_kvz_solid_cylinder(above, SPAposition(0, 0, capRim), SPAposition(0, 0, 2000), 16);
        Subtract(above, ball);
        Unite(ball, pin);
        ChamferByRay(pin, SPAposition(0, 0, 0), SPAvector(0, 4, n), std::tan(15 * kDegree) * 2.5,
                     2.5, SPAposition(0, 2, n + 1), SPAvector(0, 0, -1));
        if (pin) {
            api_kvz_rotate_orig_axis(pin, SPAposition(0, 0, 0), SPAvector(1, 0, 0), -kPi / 2);
            Move(pin, SPAvector(0, -n / 2, 18));
        }

        if (block && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * L, 4, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                Move(text, SPAvector(0, -W / 2, 4));
                Subtract(text, block);
            }
        }
        AddSolid(bodies, pin);
        AddSolid(bodies, block);
    API_END
    FinishCheckedBuild(out, bodies, L"rail block or its pin");
}
