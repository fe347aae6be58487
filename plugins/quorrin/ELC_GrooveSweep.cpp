// Open rings swept round the x axis: the split collar rings of the bushings
// and the retaining ring of the pin delivered with one.
#include "ELC_Model.h"
#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

BODY* ELC_Model::SweepOpenRing(const SPAposition& c, double R, double w, double h, double start,
                               double end, const char* const labels[5]) {
    BODY* ring = nullptr;
    API_BEGIN
        const SPAposition top = c + SPAvector(0, 0, R);
        const SPAvector normal(0, 1, 0);
        FACE* face = nullptr;
        const outcome faced = api_face_plane(top, w, h, &normal, face);
        AppendError(faced, labels[0]);
        // The arc starts in the plane y = c.y; the quarter turn about z puts
        // it round the x axis, through the section's corner.
        EDGE* arc = nullptr;
        const SPAunit_vector arcNormal(0, 1, 0);
        const outcome drawn = api_curve_ellipse(c, top, 1.0, start, end, arc, &arcNormal);
        AppendError(drawn, labels[1]);
        const outcome turned = api_kvz_rotate_orig_axis(AsEntity(arc), c, SPAvector(0, 0, 1), kPi / 2);
        AppendError(turned, labels[2]);
        ENTITY* section = nullptr;
        const outcome copied = api_copy_entity_contents(AsEntity(face), section);
        AppendError(copied, labels[3]);
        const sweep_options defaults;
        const outcome swept = api_sweep_with_options(section, AsEntity(arc), &defaults, ring);
        AppendError(swept, labels[4]);
        for (const outcome* o : {&faced, &drawn, &turned, &copied, &swept}) check_outcome(*o);
    API_END
    return result.ok() ? ring : nullptr;
}

outcome ELC_Model::ElcGrooveSweep(BODY*& body, const SPAposition& c, double R, double w, double h) {
    static const char* const kLabels[5] = {"api_face_plane!", "api_curve_ellipse!",
                                           "api_kvz_rotate_orig_axis!", "api_copy_entity_contents!",
                                           "api_sweep_with_options!"};
    // 99 to 441 degrees: 342 degrees, open over 18.
    body = SweepOpenRing(c, R, w, h, 1.7278759594743862, 7.696902001294993, kLabels);
    return body ? outcome() : outcome(KERR_SWEEP, "the split ring could not be swept");
}
