// The ring of rectangular section swept round a circle: grooves under heads,
// collars and split rings.
#include <cmath>

#include "API_Support.h"
#include "EntityRef.h"

// The section is a w-by-h face in the plane y = c.y whose corner is at
// c + (0, 0, R): the width runs along +x and the height from radius R towards
// the axis. It is swept round the circle of radius R about the x axis through
// c, so the ring spans x from c.x to c.x + w and radii from R - h to R.
outcome CAPI_Support::api_kvz_sweep_ring(BODY*& body, const SPAposition& c, double R, double w,
                                         double h) {
    outcome first_failure;
    auto report = [&](const outcome& o, const char* label) {
        AppendError(o, label);
        if (!o.ok() && first_failure.ok()) first_failure = o;
    };
    FACE* face = nullptr;
    EDGE* circle = nullptr;
    ENTITY* section = nullptr;
    BODY* ring = nullptr;
    api_bb_begin();
    const SPAposition top = c + SPAvector(0, 0, R);
    const SPAvector face_normal(0, 1, 0);
    report(api_face_plane(top, w, h, &face_normal, face), "api_face_plane");
    // The circle starts in the plane y = c.y; the quarter turn about z puts it
    // round the x axis, through the face's corner.
    const SPAunit_vector circle_normal(0, 1, 0);
    report(api_curve_ellipse(c, top, 1.0, 0.0, 2 * M_PI, circle, &circle_normal), "api_curve_ellipse");
    report(api_kvz_rotate_orig_axis(AsEntity(circle), c, SPAvector(0, 0, 1), M_PI / 2),
           "api_kvz_rotate_orig_axis");
    report(api_copy_entity_contents(AsEntity(face), section), "api_copy_entity_contents");
    const sweep_options defaults;
    report(api_sweep_with_options(section, AsEntity(circle), &defaults, ring), "api_sweep_with_options");
    outcome keep;  // failed calls changed nothing
    api_bb_end(keep);
    body = ring;
    return first_failure;
}
