// The return set along x: a bush, a retainer with a split collar, a pin and a
// washer, each ordered alone by its Type ("XERBU", "XERRI", "XERPO",
// "XERMU", each also with a trailing K) or the whole set laid along the axis
// ("XERTA", "XERTAK"): the pin from 0, the bush from T + 10, the retainer
// from T + BL in the bush's bore and the washer ending with the retainer.
// The retainer ordered alone carries its key: a slot W wide from A - CT to A
// refilled by a key standing 1 proud of its outside and 0.1 into its bore.
#include <cmath>

#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Which piece the Type orders; set stands for the pin, bush, retainer and washer built together.
enum class Piece { bush, retainer, pin, washer, set };

// Compares the Type exactly with each code and with the code plus a trailing K. "XERRIK" gives
// retainer and "XERTA" gives set, but "XERRIKK" or "xerri" match nothing. On no match piece is
// left as it was and false is returned.
bool PieceOf(const CString& type, Piece& piece) {
    struct Row {
        const wchar_t* code;
        Piece piece;
    };
    static const Row kRows[] = {{L"XERBU", Piece::bush},   {L"XERRI", Piece::retainer},
                                {L"XERPO", Piece::pin},    {L"XERMU", Piece::washer},
                                {L"XERTA", Piece::set}};
    for (const Row& r : kRows)
        if (type == CString(r.code) || type == CString(r.code) + L"K") {
            piece = r.piece;
            return true;
        }
    return false;
}

// The retainer's countersink from d1 down to d at 60 degrees.
double CountersinkLength(const ModelParam& p) { return (p.d1 - p.d) / 2 / std::tan(kPi / 6); }

// Checks the lengths first: the collar BT is shorter than BL, and the counterbore t is deeper than
// its 2 bevel but shorter than BL. Then it checks that the diameters nest as D < D2 < D1 <= D3.
// The first failing Holds fills why.
bool BushFits(const ModelParam& p, CString& why) {
    if (!Holds(p.BL > 0 && p.BT >= 0 && p.BT < p.BL && p.t > 2 && p.t < p.BL, why,
               L"the bush BL=%g needs its collar BT=%g and a counterbore t=%g above its 2 mm bevel", p.BL,
               p.BT, p.t))
        return false;
    return Holds(p.D > 0 && p.D2 > p.D && p.D1 > p.D2 && p.D3 >= p.D1, why,
                 L"the bush's bore D=%g, counterbore D2=%g and outside D1=%g must nest (collar D3)", p.D,
                 p.D2, p.D1);
}

bool RetainerFits(const ModelParam& p, CString& why) {
    if (!Holds(p.L > 0 && p.d > 0 && p.d1 > p.d && p.d1 < p.D && p.d2 > 0 && p.d2 < p.D, why,
               L"the retainer D=%g, L long, needs its countersink d1=%g and bores d, d2=%g inside", p.D,
               p.d1, p.d2))
        return false;
    // B must pass the countersink's end so the bore d has a length. For example, d1 = 10 and d = 6
    // give (10 - 6) / 2 / tan 30° ≈ 3.46, so B must exceed 3.46.
    return Holds(p.B > CountersinkLength(p) && p.B < p.L, why,
                 L"the retainer's bore d must run from its countersink to B=%g within L=%g", p.B, p.L);
}

// Keeps the slot from A - CT to A within the retainer's 0..L. It is only called for a retainer
// ordered alone.
bool KeyFits(const ModelParam& p, CString& why) {
    return Holds(p.W > 0 && p.W < p.D && p.CT > 0 && p.A - p.CT >= 0 && p.A <= p.L, why,
                 L"the key W=%g wide from A - CT to A=%g must lie in the retainer (CT=%g)", p.W, p.A, p.CT);
}

// K < P / 2 lets the end chamfer fit inside the shank's radius. PL > T leaves a shank beyond the
// head.
bool PinFits(const ModelParam& p, CString& why) {
    return Holds(p.T > 0 && p.H > 0 && p.P > 0 && p.PL > p.T && p.K >= 0 && p.K < p.P / 2, why,
                 L"the pin needs a head H x T and a shank P to PL (T=%g, P=%g, PL=%g)", p.T, p.P, p.PL);
}

bool WasherFits(const ModelParam& p, CString& why) {
    return Holds(p.T1 > 0 && p.D > 0 && p.J1 > p.D, why,
                 L"the washer needs a thickness T1=%g and an outside J1=%g beyond its bore D=%g", p.T1, p.J1,
                 p.D);
}

}  // namespace

void ELC_ModelXERTA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    Piece piece = Piece::set;
    CString why;
    if (!PieceOf(p.Type, piece)) {
        why.Format(L"the Type \"%s\" names no part of the return set", p.Type.c_str());
        return RefuseNamingClass(out, "ELC_ModelXERTA", why);
    }
    const bool set = piece == Piece::set;
    // Only the pieces that will be built are checked, and the key only for a lone retainer. The ||
    // stops at the first failure, so why names that one.
    if (((set || piece == Piece::bush) && !BushFits(p, why)) ||
        ((set || piece == Piece::retainer) && !RetainerFits(p, why)) ||
        (piece == Piece::retainer && !KeyFits(p, why)) || ((set || piece == Piece::pin) && !PinFits(p, why)) ||
        ((set || piece == Piece::washer) && !WasherFits(p, why)))
        return RefuseNamingClass(out, "ELC_ModelXERTA", why);

    // Body D1 runs up to the collar, and the collar D3 covers the last BT. Bore D runs to the
    // counterbore floor at BL - t, and the counterbore D2 runs from there to the end.
    auto bush = [&](double o) {
        BODY* b = Cylinder(o, o + p.BL - p.BT, p.D1 / 2);
        UniteInto(Cylinder(o + p.BL - p.BT, o + p.BL, p.D3 / 2), b);
        Subtract(Cylinder(o, o + p.BL - p.t, p.D / 2), b);
        // The counterbore's floor bevelled 2.
        BODY* tool = Cylinder(o + p.BL - p.t, o + p.BL, p.D2 / 2);
        ChamferAt(tool, o + p.BL - p.t, 2);
        Subtract(tool, b);
        return b;
    };
    // Countersink cone from d1 at o down to d at o + cs, bore d from there to B, and d2 from B to
    // L. The collar body that ElcGrooveSweep makes at o + L - RT is then united on.
    auto retainer = [&](double o) {
        const double cs = CountersinkLength(p);
        BODY* r = Cylinder(o, o + p.L, p.D / 2);
        Subtract(Cone(o, p.d1 / 2, o + cs, p.d / 2), r);
        Subtract(Cylinder(o + cs, o + p.B, p.d / 2), r);
        Subtract(Cylinder(o + p.B, o + p.L, p.d2 / 2), r);
        BODY* collar = nullptr;
        ElcGrooveSweep(collar, SPAposition(o + p.L - p.RT, 0, 0), p.J / 2, p.N, (p.J - p.D) / 2);
        UniteInto(collar, r);
        return r;
    };
    auto pin = [&] {
        BODY* q = Cylinder(0, p.T, p.H / 2);
        UniteInto(Cylinder(p.T, p.PL, p.P / 2), q);
        ChamferAt(q, p.PL, p.K);
        return q;
    };
    auto washer = [&](double o) {
        BODY* w = Cylinder(o, o + p.T1, p.J1 / 2);
        Subtract(Cylinder(o, o + p.T1, p.D / 2), w);
        return w;
    };
    // The slice W thick about the plane z = 0 of the cylinder D + 2 from x0 to x1.
    auto slice = [&](double x0, double x1, double margin) {
        // The cylinder always spans A - CT..A, whatever x0 and x1 are. The two blocks remove
        // everything beyond z = ±W/2. With margin 1 they reach 1 past each end of the cylinder.
        BODY* s = Cylinder(p.A - p.CT, p.A, p.D / 2 + 1);
        Subtract(Block(SPAposition(x0 - margin, -1000, p.W / 2), SPAposition(x1 + margin, 1000, 1000)), s);
        Subtract(Block(SPAposition(x0 - margin, -1000, -p.W / 2), SPAposition(x1 + margin, 1000, -1000)), s);
        return s;
    };

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* main = nullptr;
        switch (piece) {
        case Piece::bush:
            main = bush(0);
            break;
        case Piece::retainer:
            main = retainer(0);
            if (main) {
                // The first slab, of radius D/2 + 1, cuts the slot through the wall and the bore.
                // The refill is the same slab less a core of radius d/2 - 0.1 over 0..B, so the
                // key stands 1 outside the body and 0.1 into the bore.
                Subtract(slice(p.A - p.CT, p.A, 1), main);
                BODY* key = slice(p.A - p.CT, p.A, 0);
                Subtract(Cylinder(0, p.B, p.d / 2 - 0.1), key);
                UniteInto(key, main);
            }
            break;
        case Piece::pin:
            main = pin();
            break;
        case Piece::washer:
            main = washer(0);
            break;
        // For example, T = 5, BL = 30, L = 40 and T1 = 3 put the bush at 15..45, the retainer at
        // 35..75 and the washer at 72..75.
        case Piece::set:
            AddSolid(bodies, pin());
            main = bush(p.T + 10);
            AddSolid(bodies, retainer(p.T + p.BL));
            AddSolid(bodies, washer(p.T + p.BL + p.L - p.T1));
            break;
        }
        // In the set only the bush takes the alterations and the mark. The others go out as built.
        if (main) MachineAlterations(main);
        switch (piece) {
        case Piece::bush:
            // Centred halfway along the body below the collar and 0.8 of it wide. BL = 30 and BT =
            // 5 give x = 12.5 and a width of 20.
            MarkAlong(main, p.D1, (p.BL - p.BT) / 2, 0.8 * (p.BL - p.BT), p.D1 / 2);
            break;
        case Piece::retainer:
            MarkAlong(main, p.D, p.L / 2, p.L / 2, p.D / 2);
            break;
        case Piece::pin:
            MarkAlong(main, p.P, p.T + p.PL / 2, (p.PL - p.T) / 2, p.P / 2);
            break;
        case Piece::washer:
            MarkAlong(main, p.J1, p.T1 / 2, p.T1 / 2, p.J1 / 2);
            break;
        case Piece::set:
            MarkAlong(main, p.D1, p.T + 10 + (p.BL - p.BT) / 2, 0.8 * (p.BL - p.BT), p.D1 / 2);
            break;
        }
        // Added last, so in the set the bush follows the pin, retainer and washer in the list.
        AddSolid(bodies, main);
    API_END
    AppendError(result, "Build");
    // Whatever bodies were collected are finished, after any kernel error has been appended under
    // "Build".
    FinishBuild(out, bodies);
}
