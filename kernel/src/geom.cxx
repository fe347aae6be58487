// Transforms of the modelling layer.
#include <limits>

#include "kernel/geom.hxx"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

SPAtransf invalid_transf() {
    const double m[3][3] = {{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}};
    return SPAtransf(m, SPAvector(kNaN, kNaN, kNaN));
}
}  // namespace

SPAtransf::SPAtransf(const double m[3][3], const SPAvector& t) : t_(t) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_[i][j] = m[i][j];
}

// Each matrix entry must be within SPAresnor of the identity entry; the translation test is a
// thousand times stricter than SPAresabs, so a shift of half SPAresabs still makes this false.
bool SPAtransf::is_identity() const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m_[i][j] - (i == j ? 1.0 : 0.0)) > SPAresnor) return false;
    return t_.len() <= SPAresabs * 1e-3;
}

bool SPAtransf::is_similarity(double* scale) const {
    // M^T M must be s^2 I with s > 0 and det(M) > 0.
    double mtm[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            mtm[i][j] = 0;
            // Entry (i,j) is the dot product of columns i and j of M.
            for (int k = 0; k < 3; ++k) mtm[i][j] += m_[k][i] * m_[k][j];
        }
    const double s2 = mtm[0][0];
    // A zero first column, a NaN or an infinity stops here, before the tolerance is built from s2.
    if (!(s2 > 0) || !std::isfinite(s2)) return false;
    // The tolerance scales with s2, so large and small scales are judged alike; s2 = 4 gives 4e-9.
    const double tol = 1e-9 * s2;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(mtm[i][j] - (i == j ? s2 : 0.0)) > tol) return false;
    const double det = m_[0][0] * (m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1]) -
                       m_[0][1] * (m_[1][0] * m_[2][2] - m_[1][2] * m_[2][0]) +
                       m_[0][2] * (m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0]);
    if (det <= 0) return false;
    if (scale) *scale = std::sqrt(s2);
    return true;
}

// The linear part is the adjugate divided by the determinant, and the new translation is -M^-1 t.
// For example, a pure translation by (1,2,3) inverts to the identity with translation (-1,-2,-3).
SPAtransf SPAtransf::inverse() const {
    const double (&a)[3][3] = m_;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // A non-finite or near-zero determinant gives the all-NaN transform instead of dividing.
    if (!std::isfinite(det) || std::fabs(det) < 1e-300) return invalid_transf();
    double inv[3][3];
    inv[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    SPAvector t;
    for (int i = 0; i < 3; ++i)
        t.component(i) = -(inv[i][0] * t_.x() + inv[i][1] * t_.y() + inv[i][2] * t_.z());
    return SPAtransf(inv, t);
}

// Points get M p + t.
SPAposition SPAtransf::apply(const SPAposition& p) const {
    SPAposition r;
    for (int i = 0; i < 3; ++i)
        r.coordinate(i) = m_[i][0] * p.x() + m_[i][1] * p.y() + m_[i][2] * p.z() + t_.component(i);
    return r;
}

// Vectors get M v only, so a translation never moves a direction or an offset.
SPAvector SPAtransf::apply(const SPAvector& v) const {
    SPAvector r;
    for (int i = 0; i < 3; ++i) r.component(i) = m_[i][0] * v.x() + m_[i][1] * v.y() + m_[i][2] * v.z();
    return r;
}

// The result applies a first and then b, so its linear part is Mb Ma. For example, a = translate
// (1,0,0) and b = scale 2 give x -> 2x + (2,0,0).
SPAtransf operator*(const SPAtransf& a, const SPAtransf& b) {
    // x -> Mb (Ma x + ta) + tb
    double m[3][3];
    const auto& ma = a.matrix();
    const auto& mb = b.matrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            m[i][j] = 0;
            for (int k = 0; k < 3; ++k) m[i][j] += mb[i][k] * ma[k][j];
        }
    SPAvector t = b.apply(a.translation()) + b.translation();
    return SPAtransf(m, t);
}

SPAtransf translate_transf(const SPAvector& v) {
    const double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return SPAtransf(m, v);
}

// Builds the rotation matrix about the normalised axis through the origin, with the angle in
// radians. For example, pi/2 about (0,0,1) gives rows (0,-1,0), (1,0,0), (0,0,1), which maps
// (1,0,0) to (0,1,0).
SPAtransf rotate_transf(double angle, const SPAvector& axis) {
    const double l = axis.len();
    // The !(l > ...) form also catches a NaN length; a zero, NaN or infinite axis or a non-finite
    // angle gives the all-NaN transform.
    if (!(l > SPAresnor) || !std::isfinite(l) || !std::isfinite(angle)) return invalid_transf();
    const double x = axis.x() / l, y = axis.y() / l, z = axis.z() / l;
    const double c = std::cos(angle), s = std::sin(angle), C = 1 - c;
    const double m[3][3] = {{c + x * x * C, x * y * C - z * s, x * z * C + y * s},
                            {y * x * C + z * s, c + y * y * C, y * z * C - x * s},
                            {z * x * C - y * s, z * y * C + x * s, c + z * z * C}};
    return SPAtransf(m, SPAvector());
}

SPAtransf scale_transf(double s) { return scale_transf(s, s, s); }

SPAtransf scale_transf(double sx, double sy, double sz) {
    const double m[3][3] = {{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}};
    return SPAtransf(m, SPAvector());
}

// Builds an orthonormal frame with x along x_axis, z as x cross y_axis and y as z cross x, so
// y_axis only needs to be non-parallel to x. The frame axes are the matrix columns and origin is
// the translation, so apply maps frame coordinates to model coordinates.
SPAtransf coordinate_transf(const SPAposition& origin, const SPAunit_vector& x_axis,
                            const SPAunit_vector& y_axis) {
    SPAvector x = x_axis;
    const double lx = x.len();
    // x_axis is normalised again, so the columns stay orthonormal even if it is not of unit
    // length.
    if (!(lx > SPAresnor)) return invalid_transf();
    x = x / lx;
    SPAvector z = x * SPAvector(y_axis);
    const double lz = z.len();
    // A y_axis parallel to x_axis leaves z near zero and gives the all-NaN transform.
    if (!(lz > SPAresnor)) return invalid_transf();
    z = z / lz;
    SPAvector y = z * x;
    const double m[3][3] = {{x.x(), y.x(), z.x()}, {x.y(), y.y(), z.y()}, {x.z(), y.z(), z.z()}};
    return SPAtransf(m, SPAvector(origin.x(), origin.y(), origin.z()));
}
