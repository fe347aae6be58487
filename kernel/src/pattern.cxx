// Patterns: copies of a body placed by a list of transforms and united.
#include <cmath>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "op_support.hxx"
#include "transform_impl.hxx"

// Holds the placements of a pattern as a list of elements: the api_pattern_create_* calls fill it,
// api_pattern_apply_to_entity reads it without changing it, and api_pattern_destroy frees it.
class pattern {
public:
    struct element {
        SPAtransf t;
        // Elliptical elements without rotation: the copy is moved by where the
        // rotation takes the body's centre.
        bool translate_only = false;
    };
    // Order matters: the first element's copy is the Boolean argument and the rest are tools; with
    // exactly one element the body is moved instead of copied.
    std::vector<element> elements;
};

outcome api_pattern_create_elliptical(pattern*& pat, const SPAposition& centre, const SPAvector& normal, int num,
                                      bool rotate, double root_angle, double angle) {
    return run_op("api_pattern_create_elliptical", [&] {
        to_pnt(centre, "centre");
        to_dir(normal, "normal");
        need_finite(root_angle, "root angle");
        need_finite(angle, "angle");
        if (num < 1) op_fail(KERR_BAD_ARGUMENT, "a pattern needs at least one element");
        need_at_most(num, kMaxPatternElements, "number of pattern elements");
        if (std::fabs(angle) <= SPAresnor) op_fail(KERR_BAD_ARGUMENT, "pattern angle is zero");
        // An angle within 1e-9 of a full turn spreads num copies over the circle without repeating
        // the start (num=4, angle=2π gives steps of π/2: 0, π/2, π, 3π/2). A smaller angle puts
        // copies on both ends (num=3, angle=π gives 0, π/2, π), and a single copy sits at
        // root_angle with step 0.
        const bool full = std::fabs(angle) >= 2 * M_PI - 1e-9;
        const double step = full ? angle / num : (num > 1 ? angle / (num - 1) : 0);
        auto p = std::make_unique<pattern>();
        const SPAvector c(centre.x(), centre.y(), centre.z());
        for (int i = 0; i < num; ++i) {
            const double a = root_angle + i * step;
            pattern::element e;
            // Combines the shift by -c, the rotation by a about normal and the shift by c, so the
            // rotation's axis runs through centre.
            e.t = translate_transf(-c) * rotate_transf(a, normal) * translate_transf(c);
            e.translate_only = !rotate;
            p->elements.push_back(e);
        }
        // Ownership passes to the caller only here, after every check has passed; a failure
        // earlier frees the half-built pattern and leaves pat untouched.
        pat = p.release();
    });
}

outcome api_pattern_create_linear(pattern*& pat, const SPAvector& step, int num) {
    return run_op("api_pattern_create_linear", [&] {
        to_vec(step, "step");
        if (num < 1) op_fail(KERR_BAD_ARGUMENT, "a pattern needs at least one element");
        need_at_most(num, kMaxPatternElements, "number of pattern elements");
        // A zero step is refused only when there is more than one copy, since all copies would
        // then coincide.
        if (num > 1 && step.len() <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "pattern step is a zero vector");
        auto p = std::make_unique<pattern>();
        // Element i is shifted by i times step, so the first element is the identity and leaves
        // the body where it is.
        for (int i = 0; i < num; ++i) p->elements.push_back({translate_transf(i * step), false});
        pat = p.release();
    });
}

outcome api_pattern_apply_to_entity(ENTITY* ent, pattern* pat) {
    return run_op("api_pattern_apply_to_entity", [&] {
        BODY* b = need_nonempty_body(ent);
        if (!pat || pat->elements.empty()) op_fail(KERR_BAD_ARGUMENT, "no pattern given");
        // The centre of the body's bounding box, used to turn a rotation into a pure shift for
        // elements that must not rotate.
        SPAposition mid;
        {
            Bnd_Box box;
            BRepBndLib::AddOptimal(b->shape, box, false, false);
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            mid = SPAposition((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
        }
        std::vector<TopoDS_Shape> copies;
        for (const pattern::element& e : pat->elements) {
            SPAtransf t = e.t;
            // The full transform is replaced by the shift carrying mid to where the rotation takes
            // it: with centre at the origin, mid at (10,0,0) and a quarter turn about +z, mid goes
            // to (0,10,0), giving a shift of (-10,10,0).
            if (e.translate_only) t = translate_transf(t.apply(mid) - mid);
            copies.push_back(transform_shape(b->shape, t).shape);
        }
        // One copy needs no union: the body itself is transformed by the same rule, and the copy
        // made above is dropped.
        if (copies.size() == 1) {
            transform_body(b, pat->elements[0].translate_only
                                  ? translate_transf(pat->elements[0].t.apply(mid) - mid)
                                  : pat->elements[0].t);
            return;
        }
        BRepAlgoAPI_Fuse fuse;
        TopTools_ListOfShape args, tools;
        args.Append(copies[0]);
        for (size_t i = 1; i < copies.size(); ++i) tools.Append(copies[i]);
        fuse.SetArguments(args);
        fuse.SetTools(tools);
        // Non-destructive mode keeps the copies' shapes unmodified by the fuse; its history is
        // handed on so the body's faces can be traced to their originals.
        fuse.SetNonDestructive(true);
        fuse.SetRunParallel(false);
        fuse.Build();
        // Failing here throws out of the lambda, and run_op rolls the body back.
        if (fuse.HasErrors()) op_fail(KERR_BOOLEAN, "the pattern copies could not be united");
        body_replace_shape(b, fuse.Shape(), fuse.History(), true);
    });
}

outcome api_pattern_destroy(pattern* pat) {
    delete pat;
    return outcome();
}
