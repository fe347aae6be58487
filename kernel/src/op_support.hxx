// Inside the layer: the frame every api_* call runs in, and the input checks.
#pragma once

#include <cmath>
#include <exception>
#include <string>

#include <Standard_Failure.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "entity_impl.hxx"

// Throws a failed outcome out of an operation body.
[[noreturn]] inline void op_fail(int err, const std::string& text) {
    throw kernel_exception(outcome(err, text.empty() ? find_err_mess(err) : text));
}

// Runs f inside its own transaction: any failure (kernel_exception,
// OpenCASCADE's Standard_Failure, std::exception) becomes a failed outcome
// named after the call, and everything f changed is rolled back.
template <class F>
outcome run_op(const char* name, F&& f) {
    outcome result;
    api_bb_begin();
    try {
        f();
    } catch (const kernel_exception& e) {
        result = outcome(e.result().error_number(), std::string(name) + ": " + e.result().text());
    } catch (const Standard_Failure& e) {
        const char* msg = e.GetMessageString();
        result = outcome(KERR_INTERNAL, std::string(name) + ": " + find_err_mess(KERR_INTERNAL) + " (" +
                                            e.DynamicType()->Name() + (msg && *msg ? std::string(": ") + msg : "") + ")");
    } catch (const std::exception& e) {
        result = outcome(KERR_INTERNAL, std::string(name) + ": " + e.what());
    } catch (...) {
        result = outcome(KERR_INTERNAL, std::string(name) + ": " + find_err_mess(KERR_INTERNAL));
    }
    api_bb_end(result);
    return result;
}

inline bool finite3(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}
inline void need_finite(double v, const char* what) {
    if (!std::isfinite(v)) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " is not a finite number");
}
// The modelling range: coordinates and sizes up to 1 km either way. Beyond
// it the linear resolution (1e-6 mm) is lost in rounding and Booleans can
// search for hours, so positions, vectors and sizes beyond it are refused.
constexpr double kModelRange = 1e6;
inline void need_in_range(double v, const char* what) {
    if (std::fabs(v) > kModelRange)
        op_fail(KERR_BAD_ARGUMENT, std::string(what) + " lies beyond the modelling range (1e6 mm)");
}
// A finite length within the modelling range (any sign).
inline void need_size(double v, const char* what) {
    need_finite(v, what);
    need_in_range(v, what);
}
inline void need_positive(double v, const char* what) {
    need_size(v, what);
    if (v <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " must be greater than zero");
}
// Counts beyond these are refused: nothing a builder makes comes near them,
// and larger ones would run out of memory or time (a prism of 2^31 sides).
constexpr int kMaxPolygonSides = 1000;
constexpr int kMaxPatternElements = 1000;
constexpr double kMaxHelixTurns = 1000;
inline void need_at_most(double n, double most, const char* what) {
    if (!(n <= most)) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " above " + std::to_string(static_cast<long>(most)));
}
inline gp_Pnt to_pnt(const SPAposition& p, const char* what = "point") {
    if (!finite3(p.x(), p.y(), p.z())) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " is not finite");
    for (int i = 0; i < 3; ++i) need_in_range(p.coordinate(i), what);
    return gp_Pnt(p.x(), p.y(), p.z());
}
inline gp_Vec to_vec(const SPAvector& v, const char* what = "vector") {
    if (!finite3(v.x(), v.y(), v.z())) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " is not finite");
    for (int i = 0; i < 3; ++i) need_in_range(v.component(i), what);
    return gp_Vec(v.x(), v.y(), v.z());
}
inline gp_Dir to_dir(const SPAvector& v, const char* what = "direction") {
    gp_Vec g = to_vec(v, what);
    if (g.Magnitude() <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " is a zero vector");
    return gp_Dir(g);
}
inline SPAposition to_pos(const gp_Pnt& p) { return SPAposition(p.X(), p.Y(), p.Z()); }
inline SPAvector to_spavec(const gp_Vec& v) { return SPAvector(v.X(), v.Y(), v.Z()); }

// Live entity checks.
template <class T>
T* need_kind(ENTITY* e, entity_kind k, const char* what) {
    if (!e || !e->alive) op_fail(KERR_NULL_ENTITY, std::string(what) + " is null or dead");
    if (e->kind != k) op_fail(KERR_WRONG_TYPE, std::string(what) + " is of the wrong type");
    return static_cast<T*>(e);
}
inline BODY* need_body(ENTITY* e, const char* what = "body") {
    return need_kind<BODY>(e, entity_kind::body, what);
}
inline BODY* need_nonempty_body(ENTITY* e, const char* what = "body");
bool shape_is_empty(const TopoDS_Shape& s);
inline BODY* need_nonempty_body(ENTITY* e, const char* what) {
    BODY* b = need_body(e, what);
    if (shape_is_empty(b->shape)) op_fail(KERR_BAD_ARGUMENT, std::string(what) + " is empty");
    return b;
}
// The shape an entity stands for (body shape, face, edge).
TopoDS_Shape entity_shape(ENTITY* e, const char* what = "entity");
