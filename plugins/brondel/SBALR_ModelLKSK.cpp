// The ring lies on z = 0, its axis along z; the holes sit on the x and y axes.
// It carries no part number.
#include "BrondelSeries.h"

#include "EntityRef.h"

void CSBALR_ModelLKSK::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double H = p.H, T = p.T_, D = p.D, B = p.B, d = p.d;
    CString why;
    // The wall needs D below H, and the holes must clear both the rim and the bore. For example,
    // H=60, D=30, B=45 and d=6 give 22.5+3=25.5 < 30 and 22.5-3=19.5 > 15, so the ring is built.
    if (!(H > 0) || !(T > 0) || !(D > 0) || D >= H)
        why.Format(L"The ring H=%g x T_=%g with the bore D=%g has no wall: no spacer ring", H, T, D);
    else if (!(d > 0) || B / 2 + d / 2 >= H / 2 || B / 2 - d / 2 <= D / 2)
        why.Format(L"The holes d=%g on the B=%g circle do not fit between the bore and the rim: no spacer ring",
                   d, B);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        check_outcome(api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(0, 0, T), H / 2));
        BODY* hole = nullptr;
        // The tool runs 1 past each face, so the cut goes clean through; the pattern subtract
        // repeats it 4 times about z.
        check_outcome(api_kvz_solid_cylinder(hole, SPAposition(B / 2, 0, -1), SPAposition(B / 2, 0, T + 1), d / 2));
        check_outcome(api_kvz_pattern_subtract(hole, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4));
        BODY* bore = nullptr;
        // The bore also overshoots both faces by 1.
        check_outcome(api_kvz_solid_cylinder(bore, SPAposition(0, 0, -1), SPAposition(0, 0, T + 1), D / 2));
        check_outcome(api_subtract(bore, body));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
