// The stepped block: a tall part E long, A wide and C + B high, and a low
// part C high running on for L along +x. Two bores F apart (y = A/2 -+ F/2)
// run the whole length at half the low height, counterbored D1 for T from
// x = 0 and d beyond; a cross bore D runs through the tall part along x at
// half its upper height. The part number is marked on the side face y = 0 of
// the tall part, reading upwards.
#include "SkellanSeries.h"

#include <algorithm>

#include "ShapeSteps.h"

using namespace shape_steps;

CString CSCU_ModelFOWRI::Fault() const {
    const ModelParam& p = m_ModelParam;
    if (!AllFinite({p.A, p.B, p.C, p.D, p.D1, p.E, p.F, p.L, p.T, p.d}))
        return L"A dimension of the block is not a finite number";
    if (p.A <= 0 || p.B <= 0 || p.C <= 0 || p.E <= 0 || p.L <= 0)
        return L"The block needs its width A, heights C and B and lengths E and L";
    const double bore = std::max(p.D1, p.d);
    if (p.D1 <= 0 || p.d <= 0 || p.T < 0 || p.T > p.E + p.L || p.F < 0 || bore >= p.C ||
        p.F / 2 + bore / 2 >= p.A / 2)
        return L"The bores D1 and d, T deep and F apart, do not fit the block's width A and "
               L"height C";
    if (p.D <= 0 || p.D >= p.B || p.D >= p.A)
        return L"The cross bore D does not fit the block's width A and upper height B";
    return CString();
}

void CSCU_ModelFOWRI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    const double A = p.A, B = p.B, C = p.C, E = p.E, L = p.L, F = p.F;

    ENTITY_LIST bodies;
    BODY* block = nullptr;
    API_BEGIN
        block = Block(SPAposition(0, 0, 0), SPAposition(E, A, C + B));
        Unite(Block(SPAposition(E, 0, 0), SPAposition(E + L, A, C)), block);

        BODY* bores = nullptr;
        api_kvz_solid_step_cylinder(bores, SPAposition(0, A / 2 - F / 2, C / 2), p.T, p.D1 / 2,
                                    E + L - p.T, p.d / 2);
        if (bores && F > 0) {
            BODY* second = nullptr;
            api_copy_body(bores, second);
            Move(second, SPAvector(0, F, 0));
            Unite(second, bores);
        }
        BODY* cross = nullptr;
        api_kvz_solid_cylinder(cross, SPAposition(0, A / 2, C + B / 2),
                               SPAposition(E, A / 2, C + B / 2), p.D / 2);
        Unite(cross, bores);
        Subtract(bores, block);

        if (block && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * (C + B), E - 0.15, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(0, -1, 0), kPi / 2);
                Move(text, SPAvector(E / 2, 0, (C + B) / 2));
                Subtract(text, block);
            }
        }
        AddSolid(bodies, block);
    API_END
    FinishCheckedBuild(out, bodies, L"block");
}
