// Positions, vectors and transforms of the modelling layer. Plain value types,
// millimetres and radians, no kernel headers.
#pragma once

#include <cmath>

// Kernel tolerances: linear resolution, normal (angular) resolution, machine resolution.
constexpr double SPAresabs = 1e-6;
constexpr double SPAresnor = 1e-10;
constexpr double SPAresmch = 1e-11;

class SPAvector;

class SPAposition {
public:
    SPAposition() = default;
    SPAposition(double x, double y, double z) : c_{x, y, z} {}
    double x() const { return c_[0]; }
    double y() const { return c_[1]; }
    double z() const { return c_[2]; }
    double coordinate(int i) const { return c_[i]; }
    double& coordinate(int i) { return c_[i]; }
    void set_x(double v) { c_[0] = v; }
    void set_y(double v) { c_[1] = v; }
    void set_z(double v) { c_[2] = v; }
    SPAposition& operator+=(const SPAvector& v);
    SPAposition& operator-=(const SPAvector& v);

private:
    double c_[3] = {0, 0, 0};
};

class SPAvector {
public:
    SPAvector() = default;
    SPAvector(double x, double y, double z) : c_{x, y, z} {}
    double x() const { return c_[0]; }
    double y() const { return c_[1]; }
    double z() const { return c_[2]; }
    double component(int i) const { return c_[i]; }
    double& component(int i) { return c_[i]; }
    void set_x(double v) { c_[0] = v; }
    void set_y(double v) { c_[1] = v; }
    void set_z(double v) { c_[2] = v; }
    double len() const { return std::sqrt(len_sq()); }
    double len_sq() const { return c_[0] * c_[0] + c_[1] * c_[1] + c_[2] * c_[2]; }
    bool is_zero(double tol = SPAresabs) const { return len() <= tol; }
    SPAvector operator-() const { return {-c_[0], -c_[1], -c_[2]}; }

private:
    double c_[3] = {0, 0, 0};
};

// A vector of unit length. Constructing from a zero vector keeps the zero vector;
// every operation taking a direction refuses it with a failed outcome.
class SPAunit_vector : public SPAvector {
public:
    SPAunit_vector() : SPAvector(0, 0, 1) {}
    SPAunit_vector(double x, double y, double z);
    explicit SPAunit_vector(const SPAvector& v) : SPAunit_vector(v.x(), v.y(), v.z()) {}
};

inline SPAposition& SPAposition::operator+=(const SPAvector& v) {
    c_[0] += v.x(); c_[1] += v.y(); c_[2] += v.z();
    return *this;
}
inline SPAposition& SPAposition::operator-=(const SPAvector& v) {
    c_[0] -= v.x(); c_[1] -= v.y(); c_[2] -= v.z();
    return *this;
}
inline SPAunit_vector::SPAunit_vector(double x, double y, double z) : SPAvector(x, y, z) {
    const double l = len();
    if (l > 0 && std::isfinite(l)) {
        set_x(x / l); set_y(y / l); set_z(z / l);
    }
}

inline SPAvector operator-(const SPAposition& a, const SPAposition& b) {
    return {a.x() - b.x(), a.y() - b.y(), a.z() - b.z()};
}
inline SPAposition operator+(const SPAposition& p, const SPAvector& v) {
    return {p.x() + v.x(), p.y() + v.y(), p.z() + v.z()};
}
inline SPAposition operator-(const SPAposition& p, const SPAvector& v) {
    return {p.x() - v.x(), p.y() - v.y(), p.z() - v.z()};
}
inline SPAvector operator+(const SPAvector& a, const SPAvector& b) {
    return {a.x() + b.x(), a.y() + b.y(), a.z() + b.z()};
}
inline SPAvector operator-(const SPAvector& a, const SPAvector& b) {
    return {a.x() - b.x(), a.y() - b.y(), a.z() - b.z()};
}
inline SPAvector operator*(double s, const SPAvector& v) { return {s * v.x(), s * v.y(), s * v.z()}; }
inline SPAvector operator*(const SPAvector& v, double s) { return s * v; }
inline SPAvector operator/(const SPAvector& v, double s) { return {v.x() / s, v.y() / s, v.z() / s}; }
inline double operator%(const SPAvector& a, const SPAvector& b) {  // dot product
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}
inline SPAvector operator*(const SPAvector& a, const SPAvector& b) {  // cross product
    return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}
inline SPAunit_vector normalise(const SPAvector& v) { return SPAunit_vector(v); }
inline double distance_to_point(const SPAposition& a, const SPAposition& b) { return (a - b).len(); }
inline SPAposition interpolate(double t, const SPAposition& a, const SPAposition& b) {
    return a + t * (b - a);
}

// An affine transform: p' = M p + t, where M may hold a rotation, a uniform or
// per-axis scale, or a general linear part (coordinate_transf).
class SPAtransf {
public:
    SPAtransf() = default;  // identity
    SPAtransf(const double m[3][3], const SPAvector& t);
    const double (&matrix() const)[3][3] { return m_; }
    const SPAvector& translation() const { return t_; }
    bool is_identity() const;
    // True when the linear part is a rotation times a positive uniform scale.
    bool is_similarity(double* scale = nullptr) const;
    SPAtransf inverse() const;
    SPAposition apply(const SPAposition& p) const;
    SPAvector apply(const SPAvector& v) const;  // linear part only
    // Composition: (a * b) applies a first, then b.
    friend SPAtransf operator*(const SPAtransf& a, const SPAtransf& b);

private:
    double m_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    SPAvector t_;
};

SPAtransf translate_transf(const SPAvector& v);
// Right-handed rotation by angle (radians) about an axis through the origin.
// A zero axis (or a degenerate frame below) gives a transform that every
// operation refuses with a failed outcome.
SPAtransf rotate_transf(double angle, const SPAvector& axis);
SPAtransf scale_transf(double s);
SPAtransf scale_transf(double sx, double sy, double sz);
// Maps the local frame (origin, x axis, y axis; z = x × y) to global coordinates:
// a local point (u, v, w) goes to origin + u·x + v·y + w·z.
SPAtransf coordinate_transf(const SPAposition& origin, const SPAunit_vector& x_axis,
                            const SPAunit_vector& y_axis);

inline SPAposition operator*(const SPAposition& p, const SPAtransf& t) { return t.apply(p); }
inline SPAvector operator*(const SPAvector& v, const SPAtransf& t) { return t.apply(v); }
