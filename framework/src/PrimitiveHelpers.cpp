// Reporting primitives: cylinders, cones, stepped cylinders and the tapped-hole
// tool. Each failing kernel call, the unions of the pieces included, appends
// its error line; the following calls still run, and the body is handed out
// after the transaction closes.
#include <cmath>

#include "API_Support.h"
#include "EntityRef.h"

outcome CAPI_Support::api_kvz_solid_cylinder(BODY*& body, const SPAposition& p1,
                                             const SPAposition& p2, double r) {
    BODY* made = nullptr;
    api_bb_begin();
    outcome result = api_solid_cylinder_cone(p1, p2, r, r, r, nullptr, made);
    AppendError(result, "api_kvz_solid_cylinder");
    api_bb_end(result);
    body = result.ok() ? made : nullptr;
    return result;
}

outcome CAPI_Support::api_kvz_solid_cone(BODY*& body, const SPAposition& p1,
                                         const SPAposition& p2, double r1, double r2) {
    BODY* made = nullptr;
    api_bb_begin();
    outcome result = api_solid_cylinder_cone(p1, p2, r1, r1, r2, nullptr, made);
    AppendError(result, "api_kvz_solid_cone");
    api_bb_end(result);
    body = result.ok() ? made : nullptr;
    return result;
}

namespace {

// Unites the pieces that were made into the first of them. Returns the first
// failure among the pieces and unions; the pieces made are kept either way. A
// union the kernel refuses is reported under the helper's name.
BODY* UnitePieces(CAPI_Support& helper, const char* name, BODY* const pieces[], int n,
                  outcome& first_failure) {
    BODY* united = nullptr;
    for (int i = 0; i < n; ++i) {
        if (!pieces[i]) continue;
        if (!united) {
            united = pieces[i];
            continue;
        }
        const outcome o = api_unite(pieces[i], united);
        helper.AppendError(o, name);
        if (!o.ok() && first_failure.ok()) first_failure = o;
    }
    return united;
}

}  // namespace

outcome CAPI_Support::api_kvz_solid_step_cylinder(BODY*& body, const SPAposition& s, double L1,
                                                  double R1, double L2, double R2) {
    outcome first_failure;
    BODY* stages[2] = {nullptr, nullptr};
    api_bb_begin();
    const SPAposition a = s + SPAvector(L1, 0, 0);
    const SPAposition b = a + SPAvector(L2, 0, 0);
    outcome o = api_solid_cylinder_cone(s, a, R1, R1, R1, nullptr, stages[0]);
    AppendError(o, "1 of api_kvz_solid_step_cylinder");
    if (!o.ok()) first_failure = o;
    o = api_solid_cylinder_cone(a, b, R2, R2, R2, nullptr, stages[1]);
    AppendError(o, "2 of api_kvz_solid_step_cylinder");
    if (!o.ok() && first_failure.ok()) first_failure = o;
    BODY* united = UnitePieces(*this, "api_kvz_solid_step_cylinder", stages, 2, first_failure);
    outcome keep;  // failed calls changed nothing: keep what was made
    api_bb_end(keep);
    body = united;
    return first_failure;
}

outcome CAPI_Support::api_kvz_solid_step_cylinder(BODY*& body, const SPAposition& s, double L1,
                                                  double R1, double L2, double R2, double L3,
                                                  double R3) {
    outcome first_failure;
    BODY* stages[3] = {nullptr, nullptr, nullptr};
    api_bb_begin();
    const SPAposition a = s + SPAvector(L1, 0, 0);
    const SPAposition b = a + SPAvector(L2, 0, 0);
    const SPAposition c = b + SPAvector(L3, 0, 0);
    const SPAposition ends[4] = {s, a, b, c};
    const double radii[3] = {R1, R2, R3};
    const char* labels[3] = {"1 of api_kvz_solid_step_cylinder", "2 of api_kvz_solid_step_cylinder",
                             "3 of api_kvz_solid_step_cylinder"};
    for (int i = 0; i < 3; ++i) {
        const outcome o = api_solid_cylinder_cone(ends[i], ends[i + 1], radii[i], radii[i],
                                                  radii[i], nullptr, stages[i]);
        AppendError(o, labels[i]);
        if (!o.ok() && first_failure.ok()) first_failure = o;
    }
    BODY* united = UnitePieces(*this, "api_kvz_solid_step_cylinder", stages, 3, first_failure);
    outcome keep;
    api_bb_end(keep);
    body = united;
    return first_failure;
}

outcome CAPI_Support::api_kvz_tap_hole(BODY*& body, const SPAposition& q, double D, double L) {
    const double r0 = D / 2, r = 0.85 * D / 2;
    const double tip = r * std::sqrt(3.0) / 3;  // 120-degree drill point
    BODY* pieces[4] = {nullptr, nullptr, nullptr, nullptr};
    outcome first_failure;
    api_bb_begin();
    auto keep_failure = [&](const outcome& o) {
        if (!o.ok() && first_failure.ok()) first_failure = o;
    };
    keep_failure(api_kvz_solid_cylinder(pieces[0], SPAposition(0, 0, 0), SPAposition(L, 0, 0), r0));
    keep_failure(api_kvz_solid_cone(pieces[1], SPAposition(L, 0, 0), SPAposition(L + 0.5, 0, 0), r0, r));
    keep_failure(api_kvz_solid_cylinder(pieces[2], SPAposition(L + 0.5, 0, 0), SPAposition(L + 2, 0, 0), r));
    keep_failure(api_kvz_solid_cone(pieces[3], SPAposition(L + 2, 0, 0), SPAposition(L + 2 + tip, 0, 0), r, 0));
    BODY* tool = UnitePieces(*this, "api_kvz_tap_hole", pieces, 4, first_failure);
    if (tool) {
        // A tool left lying along x would cut in the wrong place: say so.
        const double origin[3] = {0, 0, 0}, axis[3] = {0, -1, 0};
        outcome placed = api_kvz_rotate_orig_axis(AsEntity(tool), origin, axis, M_PI / 2);  // +x becomes +z
        if (placed.ok()) placed = api_transform_entity(AsEntity(tool), translate_transf(q - SPAposition(0, 0, 0)));
        AppendError(placed, "api_kvz_tap_hole");
        keep_failure(placed);
    }
    outcome keep;
    api_bb_end(keep);
    body = tool;
    return first_failure;
}
