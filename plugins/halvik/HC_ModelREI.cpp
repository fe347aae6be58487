// Band heater round the z axis: a band 4.5 thick and H high on bore D, split
// on the +y side through its inner 4, two clamp lugs on the -y side (each
// necked at two heights for the clamp screws), two clamp screws across them
// and a lead rising from the outside of the band at mid-height to 100 above
// it. The part number stands along z on the -x side.
#include "HalvikSeries.h"

#include <cmath>

#include "HC_CylinderSteps.h"

using namespace shape_steps;
using namespace hc_steps;

void CHC_ModelREI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double D = p.D, H = p.H, R = D / 2;
    ENTITY_LIST bodies;
    BODY* band = nullptr;
    API_BEGIN
        AddCylinder(*this, band, SPAposition(0, 0, 0), SPAposition(0, 0, H), D + 9);
        BODY* bore = nullptr;
        AddCylinder(*this, bore, SPAposition(0, 0, 0), SPAposition(0, 0, H), D);
        Subtract(bore, band);
        Subtract(Block(SPAposition(-2, R + 4, 0), SPAposition(2, 0, H)), band);

        // Lug centres on the circle of radius R + 7.05, 14 apart.
        const double e = std::sqrt((R + 4 + 3.05) * (R + 4 + 3.05) - 7 * 7);
        for (double x : {7.0, -7.0}) {
            auto at = [&](double z) { return SPAposition(x, -e, z); };
            AddCylinder(*this, band, at(0), at(0.2 * H), 7.1);
            AddCylinder(*this, band, at(0.2 * H), at(0.3 * H), 6.0);
            AddCylinder(*this, band, at(0.3 * H), at(0.7 * H), 7.1);
            AddCylinder(*this, band, at(0.7 * H), at(0.8 * H), 6.0);
            AddCylinder(*this, band, at(0.8 * H), at(H), 7.1);
        }
        for (double z : {H / 4, 3 * H / 4}) {
            AddCylinder(*this, band, SPAposition(-11, -e, z), SPAposition(14, -e, z), 4);
            AddCylinder(*this, band, SPAposition(-14, -e, z), SPAposition(-11, -e, z), 6);
        }
        AddCylinder(*this, band, SPAposition(0, R + 4.5, H / 2),
                    SPAposition(0, R + 4.5 + D / 25, H + 100), 2 * D / 25);

        if (IsPartNumberOn() == 1 && band) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D + 9, H / 2, 0.8 * H, R + 4.5, 0.1, 0.7, 0);
            if (text) {
                const SPAposition o(0, 0, 0);
                api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(0, 1, 0), -kPi / 2);
                api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(0, 0, 1), -kPi / 2);
                Subtract(text, band);
            }
        }
        if (band) bodies.add(AsEntity(band));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
