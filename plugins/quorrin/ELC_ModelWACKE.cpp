// Split ring along x from x = 0, bore d, wall t: it sets D to 2t + d. Half A
// (y <= 0) runs from 0 to t; half B (y >= 0) is as long but sheared along x
// by t/2 across its wall, towards -x on the z <= 0 side and towards +x on the
// z >= 0 side, so the halves overlap at the split with bevelled ends.
#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// One bevelled cut: a block over y from 0 to D/2 is cut from the ring, less
// the wedge at one of its edges along z, so that wedge of the ring stays. The
// wedge is the block's edge chamfered t/2 along x (on the block's face square
// to y) and D/2 along y (on its face square to x): as the chamfer runs over
// the whole of that face, the wedge is cut from the block rather than
// chamfered off it.
struct BevelCut {
    double x0, x1, z0;   // the block from x0 to x1, z0 to z0 + D
    double ex, ey;       // the edge
    double sx, sy;       // towards the block's inside from the edge
};

}  // namespace

void ELC_ModelWACKE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.t > 0 && p.d > 0, why, L"the ring needs a wall t and a bore d (t=%g, d=%g)", p.t, p.d))
        return RefuseNamingClass(out, "ELC_ModelWACKE", why);
    p.D = 2 * p.t + p.d;
    const double t = p.t, D = p.D, R = D / 2, r = p.d / 2;
    const BevelCut cuts[] = {
        {-t, 0, -D, 0, R, -1, -1},
        {-t / 2, t / 2, 0, t / 2, 0, -1, 1},
        {t / 2, 1.5 * t, -D, t / 2, 0, 1, 1},
        {t, 2 * t, 0, t, R, 1, -1},
    };
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* ring = Cylinder(0, t, R);
        Subtract(Cylinder(0, t, r), ring);
        Subtract(Block(SPAposition(0, R, R), SPAposition(t, 0, -R)), ring);
        BODY* half = Cylinder(-t / 2, 1.5 * t, R);
        Subtract(Cylinder(-t / 2, 1.5 * t, r), half);
        Subtract(Block(SPAposition(-t / 2, -R, R), SPAposition(1.5 * t, 0, -R)), half);
        UniteInto(half, ring);
        for (const BevelCut& c : cuts) {
            BODY* block = Block(SPAposition(c.x0, 0, c.z0), SPAposition(c.x1, R, c.z0 + D));
            const SPAposition corners[4] = {
                SPAposition(c.ex, c.ey, c.z0), SPAposition(c.ex + c.sx * t / 2, c.ey, c.z0),
                SPAposition(c.ex, c.ey + c.sy * R, c.z0), SPAposition(c.ex, c.ey, c.z0)};
            BODY* profile = nullptr;
            check_outcome(api_make_wire(4, corners, profile));
            ENTITY_LIST faces;
            check_outcome(api_cover_wires(profile, faces));
            const sweep_options defaults;
            BODY* wedge = nullptr;
            const outcome swept =
                api_sweep_with_options(AsEntity(profile), SPAvector(0, 0, D), &defaults, wedge);
            AppendError(swept, "api_sweep_with_options");
            api_del_entity(AsEntity(profile));
            check_outcome(swept);
            Subtract(wedge, block);
            Subtract(block, ring);
        }
        MarkAlong(ring, D, t / 2, 0.8 * t, R);
        AddSolid(bodies, ring);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
