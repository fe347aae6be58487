// Primitive solids.
#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>
#include <Precision.hxx>

#include "op_support.hxx"

namespace {

BODY* new_solid(const TopoDS_Shape& s) {
    // Empty text makes op_fail use the standard message for KERR_GEOMETRY.
    if (s.IsNull()) op_fail(KERR_GEOMETRY, "");
    return make_body(s);
}

// Closed wire of an ellipse (or circle) in the plane of ax.
TopoDS_Wire ellipse_wire(const gp_Ax2& ax, double major, double minor) {
    TopoDS_Edge e;
    // Radii equal within SPAresabs give a true circle rather than an ellipse.
    if (std::fabs(major - minor) <= SPAresabs) {
        e = BRepBuilderAPI_MakeEdge(gp_Circ(ax, major));
    } else if (major >= minor) {
        e = BRepBuilderAPI_MakeEdge(gp_Elips(ax, major, minor));
    } else {
        // gp_Elips wants major >= minor: turn the frame by a quarter.
        gp_Ax2 turned(ax.Location(), ax.Direction(), ax.YDirection());
        // The turned frame's X is the old Y, so gp_Elips(turned, minor, major) puts the larger
        // radius along the old Y: major=2, minor=5 gives 2 along the old X and 5 along the old Y,
        // as asked.
        e = BRepBuilderAPI_MakeEdge(gp_Elips(turned, minor, major));
    }
    return BRepBuilderAPI_MakeWire(e);
}

// Polygon of n corners, the first on +x at distance rx, y scaled to ry, at height z.
TopoDS_Wire polygon_wire(int n, double rx, double ry, double z) {
    BRepBuilderAPI_MakePolygon poly;
    for (int i = 0; i < n; ++i) {
        // Corners are at equal angles: n=4, rx=2, ry=1 gives (2,0), (0,1), (-2,0), (0,-1).
        const double a = 2 * M_PI * i / n;
        poly.Add(gp_Pnt(rx * std::cos(a), ry * std::sin(a), z));
    }
    // Adds the closing edge from the last corner back to the first.
    poly.Close();
    return poly.Wire();
}

}  // namespace

outcome api_body(BODY*& body) {
    // The body gets a null shape, so it holds no geometry.
    return run_op("api_body", [&] { body = make_body(TopoDS_Shape()); });
}

outcome api_solid_block(const SPAposition& p1, const SPAposition& p2, BODY*& body) {
    return run_op("api_solid_block", [&] {
        gp_Pnt a = to_pnt(p1, "corner"), b = to_pnt(p2, "corner");
        // Taking the minimum and maximum per axis makes the result independent of which corner is
        // given first.
        gp_Pnt lo(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::min(a.Z(), b.Z()));
        gp_Pnt hi(std::max(a.X(), b.X()), std::max(a.Y(), b.Y()), std::max(a.Z(), b.Z()));
        if (hi.X() - lo.X() <= SPAresabs || hi.Y() - lo.Y() <= SPAresabs || hi.Z() - lo.Z() <= SPAresabs)
            op_fail(KERR_BAD_ARGUMENT, "degenerate box (an extent is zero)");
        body = new_solid(BRepPrimAPI_MakeBox(lo, hi).Solid());
    });
}

outcome api_solid_cylinder_cone(const SPAposition& bottom, const SPAposition& top, double base_major,
                                double base_minor, double top_major, const SPAposition* xpt,
                                BODY*& body) {
    return run_op("api_solid_cylinder_cone", [&] {
        gp_Pnt p0 = to_pnt(bottom, "bottom centre"), p1 = to_pnt(top, "top centre");
        need_positive(base_major, "base radius");
        need_positive(base_minor, "base minor radius");
        // A top radius of zero is allowed and gives an apex; only negative values are refused.
        need_size(top_major, "top radius");
        if (top_major < 0) op_fail(KERR_BAD_ARGUMENT, "top radius is negative");
        gp_Vec axis(p0, p1);
        const double h = axis.Magnitude();
        if (h <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "bottom and top centre coincide");
        gp_Dir dir(axis);
        gp_Ax2 ax(p0, dir);
        if (xpt) {
            gp_Vec x(p0, to_pnt(*xpt, "axis point"));
            // Drops the component along the axis, so only the part of the direction square to the
            // axis counts; if that part is shorter than SPAresabs the default frame is kept.
            x -= dir.XYZ() * x.Dot(gp_Vec(dir));
            if (x.Magnitude() > SPAresabs) {
                // The minor axis lies along the given direction.
                ax = gp_Ax2(p0, dir, gp_Dir(x));
                // The second frame's X is the first one's Y, so ellipse_wire's major radius, which
                // lies along X, lands square to the given direction.
                ax = gp_Ax2(p0, dir, ax.YDirection());
            }
        }
        const bool circular = std::fabs(base_major - base_minor) <= SPAresabs;
        // Only the major radii are compared, so an elliptical base with equal major radii is swept
        // straight rather than lofted.
        const bool cylinder = std::fabs(base_major - top_major) <= SPAresabs;
        TopoDS_Shape s;
        if (circular) {
            if (cylinder) {
                s = BRepPrimAPI_MakeCylinder(ax, base_major, h).Solid();
            } else {
                // A top radius within SPAresabs of zero is passed as exactly zero so the cone ends
                // in an apex.
                s = BRepPrimAPI_MakeCone(ax, base_major, top_major <= SPAresabs ? 0.0 : top_major, h).Solid();
            }
        } else {
            TopoDS_Wire base = ellipse_wire(ax, base_major, base_minor);
            if (cylinder) {
                s = BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(base).Face(), gp_Vec(dir) * h).Shape();
            } else {
                // Builds a solid through ruled sections, so the sides are straight between the
                // bottom and top sections.
                BRepOffsetAPI_ThruSections loft(true, true);
                loft.AddWire(base);
                gp_Ax2 tax = ax;
                tax.SetLocation(p1);
                if (top_major <= SPAresabs) {
                    loft.AddVertex(BRepBuilderAPI_MakeVertex(p1));
                } else {
                    // Scaling the minor radius by the same ratio keeps the ellipse's shape: a base
                    // of 4 by 2 with a top radius of 2 gives k=0.5 and a top of 2 by 1.
                    const double k = top_major / base_major;
                    loft.AddWire(ellipse_wire(tax, top_major, base_minor * k));
                }
                loft.Build();
                if (!loft.IsDone()) op_fail(KERR_GEOMETRY, "elliptical cone could not be made");
                s = loft.Shape();
            }
        }
        body = new_solid(s);
    });
}

outcome api_solid_sphere(const SPAposition& centre, double radius, BODY*& body) {
    return run_op("api_solid_sphere", [&] {
        gp_Pnt c = to_pnt(centre, "centre");
        need_positive(radius, "radius");
        body = new_solid(BRepPrimAPI_MakeSphere(c, radius).Solid());
    });
}

outcome api_solid_torus(const SPAposition& centre, double major_radius, double minor_radius, BODY*& body) {
    return run_op("api_solid_torus", [&] {
        gp_Pnt c = to_pnt(centre, "centre");
        need_positive(major_radius, "major radius");
        need_positive(minor_radius, "minor radius");
        if (minor_radius >= major_radius)
            op_fail(KERR_BAD_ARGUMENT, "minor radius must be smaller than the major radius");
        // The torus's axis is +z through the centre.
        body = new_solid(BRepPrimAPI_MakeTorus(gp_Ax2(c, gp::DZ()), major_radius, minor_radius).Solid());
    });
}

outcome api_make_prism(double height, double major_radius, double minor_radius, int nsides, BODY*& body) {
    return run_op("api_make_prism", [&] {
        need_positive(height, "height");
        need_positive(major_radius, "major radius");
        need_positive(minor_radius, "minor radius");
        if (nsides < 3) op_fail(KERR_BAD_ARGUMENT, "a prism needs at least three sides");
        need_at_most(nsides, kMaxPolygonSides, "number of sides");
        // The base sits at z=-height/2 and is swept up by height, so the prism is centred on the
        // origin with its axis along z.
        TopoDS_Face base = BRepBuilderAPI_MakeFace(polygon_wire(nsides, major_radius, minor_radius, -height / 2));
        body = new_solid(BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, height)).Shape());
    });
}

outcome api_make_pyramid(double height, double major_radius, double minor_radius, double top, int nsides,
                         BODY*& body) {
    return run_op("api_make_pyramid", [&] {
        need_positive(height, "height");
        need_positive(major_radius, "major radius");
        need_positive(minor_radius, "minor radius");
        need_size(top, "top radius");
        if (top < 0) op_fail(KERR_BAD_ARGUMENT, "top radius is negative");
        if (nsides < 3) op_fail(KERR_BAD_ARGUMENT, "a pyramid needs at least three sides");
        need_at_most(nsides, kMaxPolygonSides, "number of sides");
        TopoDS_Wire base = polygon_wire(nsides, major_radius, minor_radius, -height / 2);
        // A top equal to the major radius means scale 1, so the top polygon would match the base
        // and a straight prism is made instead of a loft.
        if (std::fabs(top - major_radius) <= SPAresabs) {
            body = new_solid(BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(base).Face(), gp_Vec(0, 0, height)).Shape());
            return;
        }
        BRepOffsetAPI_ThruSections loft(true, true);
        loft.AddWire(base);
        if (top <= SPAresabs) {
            // A top radius within SPAresabs of zero ends the pyramid in a single apex above the
            // origin.
            loft.AddVertex(BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, height / 2)));
        } else {
            // Both radii of the top polygon are scaled alike: major 4, minor 2, top 1 gives k=0.25
            // and a top polygon of 1 by 0.5 at z=height/2.
            const double k = top / major_radius;
            loft.AddWire(polygon_wire(nsides, top, minor_radius * k, height / 2));
        }
        loft.Build();
        if (!loft.IsDone()) op_fail(KERR_GEOMETRY, "pyramid could not be made");
        body = new_solid(loft.Shape());
    });
}
