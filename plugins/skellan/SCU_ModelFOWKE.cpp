// The large slide block, L long along x from -L/2, its underside at z = 0:
// the rail plate of the block unit (base h high and b wide, rail A wide up to
// z = r, tilted relief grooves at the rail's root whatever its height). Beyond
// x = F - L/2 the rail above z = H ends in a face inclined by K (always when
// F < E; otherwise only for a Type ending in "Z"); a Type ending in "Y" cuts
// the whole block there by a face K off the vertical instead. The pin bore dd
// across stands at x = E - L/2, tilted by G about its pivot at z = T (z = H for
// a Type ending in "X"). The alteration fields place further bores: ZC blind
// bores from the end face x = -L/2, BP a tapped hole from the underside with
// its core bore running through, VC a tapped hole in the end face x = L/2, SC
// counterbored bores along x, AM zig-zag grooves along both underside edges.
// The part number is marked on the side face y = -W/2.
#include "SkellanSeries.h"

#include <cmath>

#include "Engraving.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

bool Ordered(double field) { return field > -0.5; }

// The zig-zag's amplitude across y.
double ZigZagAmplitude(const ModelParam& p) { return (p.W - p.dd) / 2 - 6.5; }

}  // namespace

CString CSCU_ModelFOWKE::Fault() const {
    const ModelParam& p = m_ModelParam;
    if (!AllFinite({p.A, p.E, p.F, p.G, p.H, p.K, p.L, p.T, p.W, p.dd, p.tt, p.TC, p.HC}))
        return L"A dimension of the large slide block is not a finite number";
    double h = 0, b = 0, r = 0;
    RailPlateSizes(p, h, b, r);
    if (p.L <= 0 || h <= 3 || b <= 0)
        return L"The large slide block needs a length L, a base height above 3 and a base width";
    if (p.A <= 0 || r <= h + 2) return L"The rail needs a width A and a height above the base";
    if (p.dd <= 0) return L"The pin bore needs a diameter dd above 0";
    if (Ordered(p.AM) && ZigZagAmplitude(p) <= 0)
        return L"The underside grooves need (W - dd)/2 above 6.5";
    return CString();
}

wchar_t CSCU_ModelFOWKE::TypeEnding() const {
    const CString& type = m_ModelParam.Type;
    return type.GetAt(type.GetLength() - 1);
}

void CSCU_ModelFOWKE::CutInclinedEnd(BODY* block) {
    const ModelParam& p = m_ModelParam;
    const double L = p.L, xf = p.F - L / 2;
    if (p.F < p.E || TypeEnding() == L'Z') {
        // The tool's face at x_f leans by K about its top edge: the rail keeps
        // more length at z = H than at z = T.
        BODY* tool = Block(SPAposition(xf, -p.A / 2, p.H), SPAposition(L / 2, p.A / 2, p.T));
        FACE* face = nullptr;
        api_kvz_pick_face(tool, SPAposition(xf + 1, 0, p.T - 1), SPAvector(-1, 0, 0), face);
        api_kvz_taper_faces(face, SPAposition(xf, 0, p.T), SPAunit_vector(0, 0, 1), -Rad(p.K));
        Subtract(tool, block);
    } else if (TypeEnding() == L'Y') {
        BODY* tool = Block(SPAposition(xf, -p.W / 2, p.T), SPAposition(100, p.W / 2, 200));
        if (tool)
            api_kvz_rotate_orig_axis(tool, SPAposition(xf, 0, p.T), SPAvector(0, 1, 0),
                                     Rad(90 - p.K));
        Subtract(tool, block);
    }
}

void CSCU_ModelFOWKE::CutPinBore(BODY* block) {
    const ModelParam& p = m_ModelParam;
    const double x = p.E - p.L / 2, pivot = TypeEnding() == L'X' ? p.H : p.T;
    BODY* bore = nullptr;
    api_kvz_solid_cylinder(bore, SPAposition(x, 0, -20), SPAposition(x, 0, p.T + 20), p.dd / 2);
    if (bore)
        api_kvz_rotate_orig_axis(bore, SPAposition(x, 0, pivot), SPAvector(0, -1, 0), Rad(p.G));
    Subtract(bore, block);
}

void CSCU_ModelFOWKE::CutOrderedBores(BODY* block) {
    const ModelParam& p = m_ModelParam;
    const double L = p.L, A = p.A;
    if (Ordered(p.ZC)) {
        // Blind bores Q across from the end face x = -L/2, ZC deep, at height J.
        const int count = p.XB > 0.001 ? 2 : 1;
        const double froms[2] = {p.XA, p.XB};
        for (int i = 0; i < count; ++i) {
            const double from = froms[i];
            BODY* bore = nullptr;
            api_kvz_solid_cylinder(bore, SPAposition(-L / 2, A / 2 - from, p.J),
                                   SPAposition(p.ZC - L / 2, A / 2 - from, p.J), p.Q_alt / 2);
            Subtract(bore, block);
        }
    }
    if (Ordered(p.BP)) {
        const double depth = p.BP == 12 ? 30 : p.BP == 10 ? 25 : p.BP == 8 ? 20 : 15;
        const SPAposition q(p.XA - L / 2, A / 2 - p.XB, 0);
        CutTappedHole(block, SPAunit_vector(0, 0, 1), q, depth, p.BP);
        // The tap drill's bore runs on through the block.
        BODY* drill = nullptr;
        api_kvz_solid_cylinder(drill, q, SPAposition(q.x(), q.y(), 1000), 0.85 * p.BP / 2);
        Subtract(drill, block);
    }
    if (Ordered(p.VC)) {
        const double depth = p.M_alt == 8 ? 16 : p.M_alt == 10 ? 20 : 24;
        CutTappedHole(block, SPAunit_vector(-1, 0, 0), SPAposition(L / 2, 0, p.VC), depth, p.M_alt);
    }
    if (Ordered(p.SC)) {
        // Bolt bores along x with their counterbores from x = N - L/2 to the end face.
        const double bore = p.SC == 5 ? 5.5 : 6.5, head = p.SC == 5 ? 9.5 : 11;
        const double at[2][2] = {{A / 2 - p.XB, p.YB}, {A / 2 - p.XA, p.YA}};
        for (const auto& yz : at) {
            BODY* tool = nullptr;
            api_kvz_solid_cylinder(tool, SPAposition(-L / 2, yz[0], yz[1]),
                                   SPAposition(L / 2, yz[0], yz[1]), bore / 2);
            Subtract(tool, block);
            tool = nullptr;
            api_kvz_solid_cylinder(tool, SPAposition(p.N_alt - L / 2, yz[0], yz[1]),
                                   SPAposition(L / 2, yz[0], yz[1]), head / 2);
            Subtract(tool, block);
        }
    }
}

void CSCU_ModelFOWKE::CutUndersideGrooves(BODY* block) {
    const ModelParam& p = m_ModelParam;
    const double L = p.L, W = p.W, Z = ZigZagAmplitude(p);
    // Ten strokes 1.25 round, half sunk into the underside, zig-zagging Z
    // across from 2 inside the edge y = W/2; the same again along -W/2.
    const double theta = Z + 4 < L ? 45 * kDegree : 60 * kDegree;
    const double s = Z / std::tan(theta), x0 = 5 - L / 2, y1 = W / 2 - 2, y2 = y1 - Z;
    for (double shift : {0.0, -(W - 4 - Z)}) {
        for (int k = 0; k < 10; ++k) {
            const double ya = (k % 2 == 0 ? y1 : y2) + shift, yb = (k % 2 == 0 ? y2 : y1) + shift;
            BODY* stroke = nullptr;
            api_kvz_solid_cylinder(stroke, SPAposition(x0 + k * s, ya, 0),
                                   SPAposition(x0 + (k + 1) * s, yb, 0), 1.25);
            Subtract(stroke, block);
        }
    }
    // The last 5 of length keep no groove.
    Unite(Block(SPAposition(L / 2 - 5, -W / 2, 0), SPAposition(L / 2, Z - W / 2 + 4, 1.25)), block);
    Unite(Block(SPAposition(L / 2 - 5, W / 2 - Z - 4, 0), SPAposition(L / 2, W / 2, 1.25)), block);
}

void CSCU_ModelFOWKE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    double h = 0, b = 0, r = 0;
    RailPlateSizes(p, h, b, r);

    ENTITY_LIST bodies;
    BODY* block = nullptr;
    API_BEGIN
        block = MakeRailPlate(p.L, p.A, p.T, h, b, r, true);
        CutInclinedEnd(block);
        CutPinBore(block);
        CutOrderedBores(block);
        if (Ordered(p.AM)) CutUndersideGrooves(block);

        if (block && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * p.L, 2, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                Move(text, SPAvector(0, -p.W / 2, 2));
                api_kvz_subtract_text(text, block);
            }
        }
        AddSolid(bodies, block);
    API_END
    FinishCheckedBuild(out, bodies, L"large slide block");
}
