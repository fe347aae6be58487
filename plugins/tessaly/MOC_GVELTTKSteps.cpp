// The stretched template assembly GVELTTK step by step: the main template
// lengthened at the planes its line is drawn for, the ports, slots and
// pockets that a stretch would smear re-cut at their new places, the second
// templates, the NI side parts and the rod-end tapped holes.
#include "MOC_GVELTTKSteps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "EntityRef.h"
#include "InstallPaths.h"
#include "MOC_StrokeSteps.h"
#include "ShapeSteps.h"
#include "StretchSteps.h"
#include "TemplateImport.h"

namespace gvel_steps {

using shape_steps::kPi;
using shape_steps::ShiftCoreAlongZ;
using shape_steps::StretchAlongZ;
using shape_steps::StretchCoreAlongZ;

namespace {

constexpr int kDoublings = 12;      // the slab fills 4095 of its thickness
constexpr int kCoreDoublings = 11;  // the core slab 2047
constexpr double kFar = 10000;

bool Is(const CString& type, std::initializer_list<const wchar_t*> codes) {
    for (const wchar_t* c : codes)
        if (type == CString(c)) return true;
    return false;
}
bool Holds(const CString& text, const wchar_t* piece) { return text.Find(piece) >= 0; }

[[noreturn]] void Fail(const char* why) { throw kernel_exception(outcome(KERR_GEOMETRY, why)); }
void Must(bool ok, const char* why) {
    if (!ok) Fail(why);
}

using stroke_steps::Box;
using stroke_steps::Cone;
using stroke_steps::Copy;
using stroke_steps::Cylinder;
using stroke_steps::Move;
using stroke_steps::Subtract;
using stroke_steps::Turn;
using stroke_steps::Unite;
const SPAvector kX(1, 0, 0), kY(0, 1, 0);

void Stretch(BODY*& body, double z0, double b, double c) {
    Must(StretchAlongZ(body, z0, b, c, kDoublings), "the stretch along the stroke failed");
}

// ---------------------------------------------------------------- step 3

// The plane offsets P and Q of the series, measured back from the far end
// of the template (both 0 for a series without a row).
void PlaneOffsets(const ModelParam& p, double s, double t, double& P, double& Q) {
    const CString& type = p.Type;
    P = 0;
    if (Is(type, {L"G-VELT-TK", L"G-VELTQV-TK", L"G-VELTU-TK", L"G-VELTUQV-TK", L"G-VELTR-TK", L"G-VELTRQV-TK"}))
        P = t + p.Rc2 / 2 + p.RB + 0.1;
    else if (Is(type, {L"G-VELTAI-TK", L"G-VELTAIU-TK", L"G-VELTAIR-TK"}))
        P = t + p.J + 0.1;
    else if (Is(type, {L"G-VELTAIQV-TK", L"G-VELTAIUQV-TK", L"G-VELTAIRQV-TK"}))
        P = p.J + 15.1;
    else if (Is(type, {L"G-VELD-PW", L"G-VELDQV-PW", L"G-VELDU-PW", L"G-VELDUQV-PW", L"G-VELDR-PW", L"G-VELDRQV-PW"})) {
        P = p.L - p.TB + p.E / 2 - 18.4;
        Q = p.L - p.K - p.KA + 4.7;
        return;
    } else if (Is(type, {L"G-VELDOE-PW", L"G-VELDOEU-PW", L"G-VELDOER-PW"}))
        P = 1;
    else if (Is(type, {L"G-VELDOEQV-PW", L"G-VELDOEUQV-PW", L"G-VELDOERQV-PW"}))
        P = 18;
    else {
        const GvelLine line = GvelLineOf(type);
        if (line == GvelLine::Par13 || line == GvelLine::Par13S)
            P = p.L + s - p.K / 2 - p.KA - p.E / 2 - 0.1;
        else if (line == GvelLine::Par8 || line == GvelLine::Pos8 || line == GvelLine::ParR8 ||
                 line == GvelLine::PosR8)
            P = p.J + 0.1 + s;
        else if (Holds(type, L"F-NO") ||
                 Is(type, {L"F-NU-TK70", L"F-NU-TK140", L"F-NUQV-TK70", L"F-NUQV-TK140", L"F-NUJ-TK70",
                           L"F-NUJ-TK140", L"F-NUQVJ-TK70", L"F-NUQVJ-TK140"}))
            P = (p.RRR + s) / 2 + p.RB + 0.1;
        else if (Is(type, {L"F-NU-PW70", L"F-NU-PW140", L"F-NUJ-PW70", L"F-NUJ-PW140"}))
            P = std::max(p.RB, p.FC) + p.E / 2 + 0.1;
        else if (line == GvelLine::Nu && (Holds(type, L"-EX70") || Holds(type, L"-EX140")))
            P = p.RB + p.Rc2 / 2 + 0.1;
    }
    Q = P;
}

bool IsVeldPw(const CString& type) {
    return Is(type, {L"G-VELD-PW", L"G-VELDQV-PW", L"G-VELDU-PW", L"G-VELDUQV-PW", L"G-VELDR-PW", L"G-VELDRQV-PW"});
}
bool HasRefilledPort(const CString& type) {
    return Is(type, {L"G-VELPAR1", L"G-VELPARU1", L"G-VELPARR1", L"G-VELPOSR1"});
}
bool IsNuPw(const CString& type) { return Is(type, {L"F-NU-PW70", L"F-NU-PW140", L"F-NUJ-PW70", L"F-NUJ-PW140"}); }
bool IsNuEx(const CString& type) {
    return GvelLineOf(type) == GvelLine::Nu && (Holds(type, L"-EX70") || Holds(type, L"-EX140"));
}
// The NI series stretched over T rather than G.
bool NiOverT(const CString& type) {
    return Is(type, {L"F-NI-EX70", L"F-NI-EX140", L"F-NIQV-EX70", L"F-NIQV-EX140", L"F-NI-EM70", L"F-NI-EM140",
                     L"F-NIQV-EM70", L"F-NIQV-EM140", L"F-NI-EX210", L"F-NI-EM210", L"F-NIJ-EX70", L"F-NIJ-EX140",
                     L"F-NIQVJ-EX70", L"F-NIQVJ-EX140", L"F-NIJ-EX210"});
}
// The series brought to the ordered length C.
bool ShortenedToC(const GvelNames& names, const CString& type) {
    switch (names.line) {
    case GvelLine::Vels1:
    case GvelLine::Vels2:
    case GvelLine::Par13S:
    case GvelLine::ParR8:
    case GvelLine::PosR8:
        return true;
    default:
        return Is(type, {L"G-VELTU-TK", L"G-VELTUQV-TK", L"G-VELTAIU-TK", L"G-VELTAIUQV-TK", L"G-VELDU-PW",
                         L"G-VELDUQV-PW", L"G-VELDOEU-PW", L"G-VELDOEUQV-PW", L"G-VELPARU1", L"G-VELPOSU1",
                         L"G-VELPARU3", L"G-VELPOSU3", L"G-VELPARU8", L"G-VELPOSU8"});
    }
}

// The side port of G-VELPAR1 and its like, drilled along -x from the face
// x = A/2 at the height z: counterbore d6, cone Rc2 to Rc1, bore d3.
void CutSidePort(BODY* body, const ModelParam& p, double z) {
    const double x0 = p.A / 2, x1 = x0 - 0.5, x2 = x1 - p.h4, x3 = x2 - p.h5;
    Subtract(Cylinder(SPAposition(x0, 0, z), SPAposition(x1, 0, z), p.d6 / 2), body);
    Subtract(Cone(SPAposition(x1, 0, z), SPAposition(x2, 0, z), p.Rc2 / 2, p.Rc1 / 2), body);
    if (p.h5 > 0) Subtract(Cylinder(SPAposition(x2, 0, z), SPAposition(x3, 0, z), p.d3 / 2), body);
}

// The two side slots of the PAR13 series at the height z, at x = -T/2 and
// T/2: a bore F across through along y, a counterbore E across J deep from
// the face y = B/2 and the block opening it to the side face.
void CutSideSlots(BODY* body, const ModelParam& p, double z) {
    for (int side : {-1, 1}) {
        const double x = side * p.T / 2, face = side * p.A / 2;
        Subtract(Cylinder(SPAposition(x, p.B / 2, z), SPAposition(x, -p.B, z), p.F / 2), body);
        Subtract(Cylinder(SPAposition(x, p.B / 2, z), SPAposition(x, p.B / 2 - p.J, z), p.E / 2), body);
        Subtract(Box(SPAposition(x, p.B / 2 - p.J, z - p.E / 2), SPAposition(face, p.B / 2, z + p.E / 2)), body);
    }
}

void StretchVel(BODY*& body, const ModelParam& p, double s, double P) {
    const bool port = HasRefilledPort(p.Type);
    if (port) {
        const double z = p.L + s - p.RB, x0 = p.A / 2 - 0.5 - p.h4 - p.h5;
        Unite(Cylinder(SPAposition(x0, 0, z), SPAposition(p.A / 2, 0, z), p.d6 / 2), body);
    }
    Stretch(body, s + p.L - P, p.ST - s + p.Te, 0.1);
    if (port) CutSidePort(body, p, p.L + p.ST - p.RB);
    const GvelLine line = GvelLineOf(p.Type);
    if ((line == GvelLine::Par13 || line == GvelLine::Par13S) && !(p.ST1 > p.ST))
        CutSideSlots(body, p, p.ST + p.L - p.FC);
}

// The mounting hole of the G-VELD-PW forms, along -y from y = B - LH.
void CutMountingHole(BODY* body, const ModelParam& p) {
    const double y = p.B - p.LH;
    Subtract(Cone(SPAposition(-p.RC, y, p.RF), SPAposition(-p.RC, y - p.h4, p.RF), p.Rc2 / 2, p.Rc1 / 2), body);
    Subtract(Cylinder(SPAposition(-p.RC, y, p.RF), SPAposition(-p.RC, y - p.h4 - p.h5, p.RF), p.d3 / 2), body);
}

void StretchVeldPw(BODY*& body, const ModelParam& p, double s, double P, double Q) {
    const double y = p.B - p.LH;
    Unite(Cylinder(SPAposition(-p.RC, y - p.h4 - p.h5, p.RF), SPAposition(-p.RC, y, p.RF), p.Rc2 / 2), body);
    // Below z = 0 stays as it is; the rest is split at y = 0 and each half
    // lengthened at its own plane.
    BODY* lower = Copy(body);
    Subtract(Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, 1000), 1000), lower);
    Subtract(Cylinder(SPAposition(0, 0, -1000), SPAposition(0, 0, 0), 1000), body);
    BODY* back = Copy(body);
    Subtract(Box(SPAposition(-p.A / 2, -kFar, -kFar), SPAposition(p.A / 2, 0, kFar)), body);
    Subtract(Box(SPAposition(-p.A / 2, 0, -kFar), SPAposition(p.A / 2, kFar, kFar)), back);
    Stretch(body, s + p.L - P, p.ST - s, 0.1);
    Stretch(back, s + p.L - Q, p.ST - s, 0.1);
    Unite(back, body);
    if (p.Te > 0) Stretch(body, p.ST + p.L - p.Te - 2, p.Te, 0.1);
    CutMountingHole(body, p);
    Unite(lower, body);
}

// The stroke of the TARV and NI templates runs along y: turned onto z for
// the stretch and back.
void StretchAlongY(BODY*& body, double z0, double b) {
    Turn(body, kX, kPi / 2);
    Stretch(body, z0, b, 2);
    Turn(body, kX, -kPi / 2);
}

// ---------------------------------------------------------------- step 5

BODY* PortSeat(const ModelParam& p) {
    BODY* b = Cone(SPAposition(0, 0, 0), SPAposition(0, 0, p.h4), p.Rc2 / 2, p.Rc1 / 2);
    if (p.h5 > 0) Unite(Cylinder(SPAposition(0, 0, p.h4), SPAposition(0, 0, p.h4 + p.h5), p.ddd3 / 2), b);
    return b;
}
BODY* Plug(const ModelParam& p) {
    BODY* b = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, -p.C4), p.C6 / 2);
    Unite(Cylinder(SPAposition(0, 0, -p.C4), SPAposition(0, 0, -p.C7), p.C5 / 2), b);
    return b;
}
BODY* Fitting(const ModelParam& p) {
    BODY* b = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, 0.5), p.Rc2 / 2);
    BODY* hex = nullptr;
    const double corner = p.C8 / std::sqrt(3.0);
    check_outcome(api_make_prism(p.C8 / 2, corner, corner, 6, hex));
    Move(hex, SPAvector(0, 0, 0.5 + p.C8 / 4));
    Unite(hex, b);
    return b;
}

// A turn about y (none for 0) and a move along x or z.
void Place(BODY* body, double turn, const SPAvector& move) {
    if (turn != 0) Turn(body, kY, turn);
    Move(body, move);
}

bool IsNiJ(const CString& type) { return Holds(type, L"F-NIJ-") || Holds(type, L"F-NIQVJ-"); }
bool IsNiEx(const CString& type) {
    return Is(type, {L"F-NI-EX70", L"F-NI-EX140", L"F-NIQV-EX70", L"F-NIQV-EX140", L"F-NI-EX210", L"F-NIJ-EX70",
                     L"F-NIJ-EX140", L"F-NIQVJ-EX70", L"F-NIQVJ-EX140", L"F-NIJ-EX210"});
}

// ---------------------------------------------------------------- step 6

// A tapped hole of size m, h deep at full size, drilled to the point depth
// `point` (a 120-degree point), along +z from z = 0.
BODY* TapTool(double m, double h, double point) {
    const double core = 0.425 * m, k = core * std::tan(30.0 * kPi / 180.0);
    BODY* tool = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, h), m / 2);
    const double coneFrom = point - k;
    if (coneFrom > h) Unite(Cylinder(SPAposition(0, 0, h), SPAposition(0, 0, coneFrom), core), tool);
    Unite(Cone(SPAposition(0, 0, coneFrom), SPAposition(0, 0, point), core, 0), tool);
    return tool;
}

}  // namespace

BODY* LoadTemplateBody(const CString& stem) {
    BODY* body = nullptr;
    const CString path = TemplatePath(template_folder::Tessaly, stem);
    if (!path.IsEmpty()) api_kvz_import_merged(path, body);
    double volume = 0, area = 0;
    if (!body || !api_mass_props(body, volume, area).ok() || !(volume > 0)) Fail("a template holds no solid");
    return body;
}

void StretchMain(BODY*& body, ModelParam& p, const GvelNames& names) {
    const double s = names.stroke, n = names.length;
    if (p.ST > s) {
        const double t = n < p.ST ? p.Te : 0;
        double P = 0, Q = 0;
        PlaneOffsets(p, s, t, P, Q);
        switch (names.line) {
        case GvelLine::Tarv:
        case GvelLine::TarvS:
            // The whole line is drawn at the stroke 5.
            StretchAlongY(body, p.HA + p.G + (p.L + 5) / 2 + 13, p.ST - 5);
            break;
        case GvelLine::Nu: {
            const bool pocket = IsNuPw(p.Type);
            const SPAposition a(-p.A / 2, p.U - p.LH, p.K + p.KA), b(p.A / 2, -p.LH, p.KA);
            if (pocket) Unite(Box(a, b), body);
            Stretch(body, s + p.L - P + (IsNuEx(p.Type) ? p.TCD : 0), p.ST - s, 0.1);
            if (pocket) Subtract(Box(a, b), body);
            break;
        }
        case GvelLine::Ni:
            StretchAlongY(body, p.HA + (NiOverT(p.Type) ? p.T : p.G) + (s + p.L) / 2 + 1, p.ST - s);
            break;
        default:
            if (IsVeldPw(p.Type))
                StretchVeldPw(body, p, s, P, Q);
            else
                StretchVel(body, p, s, P);
        }
    }
    if (ShortenedToC(names, p.Type)) {
        // The template is drawn at its nominal length n: it can only be shortened.
        Must(!(p.C > n), "the length C is above the template's nominal length");
        if (n - p.C > 0)
            Must(ShiftCoreAlongZ(body, 0, n - p.C, 1, kFar, kFar), "the shortening to the length C failed");
    }
}

void AddSecondTemplates(BODY*& body, const ModelParam& p, const GvelNames& names) {
    if (names.second.IsEmpty()) return;
    Unite(LoadTemplateBody(names.second), body);
    const CString& type = p.Type;
    const bool nuJ = Is(type, {L"F-NUJ-PW70", L"F-NUJ-PW140", L"F-NUQVJ-TK70", L"F-NUQVJ-TK140", L"F-NUJ-TK70",
                               L"F-NUJ-TK140"});
    const bool nuJEx = Is(type, {L"F-NUJ-EX70", L"F-NUJ-EX140", L"F-NUQVJ-EX70", L"F-NUQVJ-EX140"});
    const bool niJ = Is(type, {L"F-NIJ-TK70", L"F-NIJ-TK140", L"F-NIQVJ-TK70", L"F-NIQVJ-TK140", L"F-NIJ-PW70",
                               L"F-NIJ-PW140", L"F-NIQVJ-PW70", L"F-NIQVJ-PW140", L"F-NIJ-TK210", L"F-NIJ-PW210"});
    const bool niJEx = Is(type, {L"F-NIJ-EX70", L"F-NIJ-EX140", L"F-NIQVJ-EX70", L"F-NIQVJ-EX140", L"F-NIJ-EM70",
                                 L"F-NIJ-EM140", L"F-NIQVJ-EM70", L"F-NIQVJ-EM140", L"F-NIJ-EX210", L"F-NIJ-EM210"});
    if (!nuJ && !nuJEx && !niJ && !niJEx) return;

    // The J forms carry the second template at the far end as well.
    BODY* far = LoadTemplateBody(names.second);
    Turn(far, kX, kPi);
    if (nuJ || nuJEx) {
        const double z = (nuJEx ? p.TCD : 0) + p.L + p.ST;
        Move(far, SPAvector(0, 0, z));
        Unite(far, body);
        Stretch(body, z + 1, p.ST, 0.4);
    } else {
        const double y1 = niJ ? 2 * (p.G + p.HA) + p.L + p.ST : 2 * p.HA + p.T + p.G + p.L + p.ST;
        Move(far, SPAvector(0, y1, 0));
        Unite(far, body);
        Turn(body, kX, kPi / 2);
        Must(StretchCoreAlongZ(body, y1 + 12, p.ST, 0.4, p.MMM, kCoreDoublings), "the rod stretch failed");
        Turn(body, kX, -kPi / 2);
    }
}

void CutNiSideParts(BODY* body, const ModelParam& p) {
    const CString& O = p.Order;
    const double a = p.A / 2;
    BODY* seat = PortSeat(p);
    BODY* plug = Plug(p);
    BODY* fitting = Fitting(p);
    const bool bpc = Holds(O, L"-BPC"), cpc = Holds(O, L"-CPC"), dpc = Holds(O, L"-DPC");
    const bool cs = Holds(O, L"-BCS") || Holds(O, L"-HCS") || Holds(O, L"-RCS");
    if (bpc) {
        Place(seat, -kPi / 2, SPAvector(a, 0, 0));
        Place(plug, 0, SPAvector(0, 0, -a));
        Place(fitting, kPi, SPAvector(0, 0, a));
    } else if (cpc) {
        Place(seat, 0, SPAvector(0, 0, -a));
        Place(plug, kPi / 2, SPAvector(-a, 0, 0));
        Place(fitting, -kPi / 2, SPAvector(a, 0, 0));
    } else if (dpc) {
        Place(seat, kPi / 2, SPAvector(-a, 0, 0));
        Place(plug, kPi, SPAvector(0, 0, a));
        Place(fitting, 0, SPAvector(0, 0, -a));
    } else {
        Place(seat, kPi, SPAvector(0, 0, a));
        if (cs) {
            Place(plug, -kPi / 2, SPAvector(a, 0, 0));
            Place(fitting, kPi / 2, SPAvector(-a, 0, 0));
        }
    }
    const double e = IsNiEx(p.Type) ? p.T : p.G;
    const double near = e + p.RA;
    const double far = IsNiJ(p.Type) ? 2 * p.HA + e + p.L + p.ST - p.RA : p.HA + e + p.L + p.ST + p.HB - p.RB;
    for (BODY* part : {seat, plug, fitting}) {
        BODY* copy = Copy(part);
        Move(part, SPAvector(0, near, 0));
        Move(copy, SPAvector(0, far, 0));
        if (part == seat || (cs && part == fitting)) {
            Subtract(part, body);
            Subtract(copy, body);
        } else if (cs && part == plug) {
            Unite(part, body);
            Unite(copy, body);
        } else {
            check_outcome(api_del_entity(AsEntity(part)));
            check_outcome(api_del_entity(AsEntity(copy)));
        }
    }
}

void CutRodEndTaps(BODY* body, ModelParam& p, const GvelNames& names) {
    const CString& O = p.Order;
    if (ShortenedToC(names, p.Type) && Holds(O, L"-IN")) {
        const double point = std::max(1.8 * p.M1, p.H1 + 5);
        BODY* tool = TapTool(p.M1, p.H1, point);
        Move(tool, SPAvector(0, 0, -p.C));
        Subtract(tool, body);
    }
    if (!Holds(O, L"F-NU") || Holds(O, L"-IS")) return;
    if (Holds(O, L"-CRD")) {
        struct Row { double size, M1, H1; };
        static const Row rows[] = {{16, 12, 15}, {20, 16, 21}, {27, 20, 26}, {30, 27, 37}, {39, 30, 36}, {48, 39, 38}};
        for (const Row& r : rows)
            if (std::fabs(p.M1 - r.size) <= 0.0001) {
                p.M1 = r.M1;
                p.H1 = r.H1;
                break;
            }
    }
    BODY* tool = TapTool(p.M1, p.H1, 1.8 * p.M1);
    const bool j = Holds(p.Type, L"F-NUJ-") || Holds(p.Type, L"F-NUQVJ-");
    if (j) {
        BODY* other = Copy(tool);
        Turn(other, kX, kPi);
        Move(other, SPAvector(0, 0, p.L + p.TCD + 2 * p.ST + p.C));
        Subtract(other, body);
    }
    Move(tool, SPAvector(0, 0, -p.C));
    Subtract(tool, body);
}

void TurnAndShiftTarvCore(BODY*& body, const ModelParam& p, const GvelNames& names) {
    const bool u = Is(p.Type, {L"G-TARVU", L"G-TARVUQV"});
    if (!u && names.line != GvelLine::TarvS) return;
    Turn(body, kX, kPi / 2);
    const double b = names.length - p.C;
    Must(!(p.C > names.length), "the length C is above the template's nominal length");
    if (!(b > 0)) return;
    // The rod of diameter MMM moves against the housing: "FB" draws its
    // outer end in from above, any other text pushes it up from below.
    const int flag = u && p.null3 == CString(L"FB") ? 0 : 1;
    const double rod = p.MMM / 2;
    const bool ok = flag == 1 ? ShiftCoreAlongZ(body, 0, b, 1, kFar, rod) : ShiftCoreAlongZ(body, 0, b, 0, rod, kFar);
    Must(ok, "the rod shift failed");
}

}  // namespace gvel_steps
