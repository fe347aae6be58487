// Steps of the block units: the base plate with its rail and the relief
// grooves at the rail's root.
#include "SCU_Model.h"

#include "ShapeSteps.h"

using namespace shape_steps;

// An alteration holds -1 when it is not ordered, so the test against -0.5 tells an ordered TC or
// HC from an unset one. For example, with tt=20, T=30 and TC=15, h becomes 15 and r becomes
// 30-(20-15)=25, so the rail top drops by the same 5 as the base.
void CSCU_Model::RailPlateSizes(const ModelParam& p, double& h, double& b, double& r) {
    const bool lowered = p.TC > -0.5;
    h = lowered ? p.TC : p.tt;
    b = p.HC > -0.5 ? p.HC : p.W;
    r = lowered ? p.T - (p.tt - p.TC) : p.T;
}

BODY* CSCU_Model::MakeRailPlate(double L, double A, double T, double h, double b, double r,
                                bool alwaysTilted) {
    BODY* plate = Block(SPAposition(-L / 2, -b / 2, 0), SPAposition(L / 2, b / 2, h));
    Unite(Block(SPAposition(-L / 2, -A / 2, 0), SPAposition(L / 2, A / 2, r)), plate);

    // The straight slots are 0.2 wide and reach 2 above the base top at each side of the rail's
    // root.
    if (T >= 81 && !alwaysTilted) {
        Subtract(Block(SPAposition(-L / 2, -A / 2, h), SPAposition(L / 2, 0.2 - A / 2, h + 2)),
                 plate);
        Subtract(Block(SPAposition(-L / 2, A / 2 - 0.2, h), SPAposition(L / 2, A / 2, h + 2)),
                 plate);
    } else if (T <= 80 || alwaysTilted) {
        // The tilt is 45 degrees for rails up to 50 high and 30 degrees above that.
        const double tilt = T <= 50 ? kPi / 4 : kPi / 6;
        BODY* left = Block(SPAposition(-L / 2, -A / 2 - 0.5, h - 0.5),
                           SPAposition(L / 2, 0.3 - A / 2, h + 0.5));
        BODY* right = Block(SPAposition(-L / 2, A / 2 + 0.5, h - 0.5),
                            SPAposition(L / 2, A / 2 - 0.3, h + 0.5));
        // Each block turns about a line along x through its own root corner (y = ±A/2, z = h),
        // with opposite angles so the grooves mirror each other across y = 0; a refused block is
        // skipped here and again by Subtract.
        if (left)
            api_kvz_rotate_orig_axis(left, SPAposition(0, -A / 2, h), SPAvector(1, 0, 0), -tilt);
        if (right)
            api_kvz_rotate_orig_axis(right, SPAposition(0, A / 2, h), SPAvector(1, 0, 0), tilt);
        Subtract(left, plate);
        Subtract(right, plate);
    }
    // A rail between 80 and 81 high gets no grooves.
    return plate;
}
