// Series FLQ4710: twenty part numbers (FLQ47-10, FLR47-10 and the FLQ92,
// FLQ63, FLR92, FLR63 and GLQ31, GLQ31K codes of the -12, -14 and -18 sets)
// built from one template per Order. The template is lengthened to the body
// length A plus the stroke and cut there, then machined by the part number:
// the side groove, the through-hole pairs, the seal grooves, port holes and
// seal rings (the -18 sets: four holes in the top instead), the port
// fittings, the attachments named by SSS, the strip of the GL codes and the
// "-IN" bore. No part number is engraved.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "EntityRef.h"
#include "MOC_GVELTTKSteps.h"
#include "MOC_StrokeSteps.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

using namespace stroke_steps;
using shape_steps::kPi;

namespace {

enum class FlqSet { None, Ten, Fl12, Fl14, Gl12, Gl14, Fl18, Gl18 };

struct FlqCode {
    const wchar_t* type;
    FlqSet set;
};
const FlqCode kCodes[] = {
    {L"FLQ47-10", FlqSet::Ten},   {L"FLR47-10", FlqSet::Ten},   {L"FLQ92-12", FlqSet::Fl12},
    {L"FLQ63-12", FlqSet::Fl12},  {L"FLR92-12", FlqSet::Fl12},  {L"FLR63-12", FlqSet::Fl12},
    {L"FLQ92-14", FlqSet::Fl14},  {L"FLQ63-14", FlqSet::Fl14},  {L"FLR92-14", FlqSet::Fl14},
    {L"FLR63-14", FlqSet::Fl14},  {L"GLQ31-12", FlqSet::Gl12},  {L"GLQ31K-12", FlqSet::Gl12},
    {L"GLQ31-14", FlqSet::Gl14},  {L"GLQ31K-14", FlqSet::Gl14}, {L"FLQ92-18", FlqSet::Fl18},
    {L"FLQ63-18", FlqSet::Fl18},  {L"FLR92-18", FlqSet::Fl18},  {L"FLR63-18", FlqSet::Fl18},
    {L"GLQ31-18", FlqSet::Gl18},  {L"GLQ31K-18", FlqSet::Gl18},
};

FlqSet SetOf(const CString& type) {
    for (const FlqCode& c : kCodes)
        if (type == CString(c.type)) return c.set;
    return FlqSet::None;
}
bool IsGl(FlqSet s) { return s == FlqSet::Gl12 || s == FlqSet::Gl14 || s == FlqSet::Gl18; }
bool Is18(FlqSet s) { return s == FlqSet::Fl18 || s == FlqSet::Gl18; }
// The FLR codes but FLR47-10.
bool IsFlr(const CString& type) { return type.Find(L"FLR") == 0 && type != CString(L"FLR47-10"); }

// The value for the CS text: the _01, _04, _06 or _08 alternative for "201",
// "204", "206" or "208", the default for any other text.
double ByCs(const CString& cs, double v01, double v04, double v06, double v08, double otherwise) {
    if (cs == CString(L"201")) return v01;
    if (cs == CString(L"204")) return v04;
    if (cs == CString(L"206")) return v06;
    if (cs == CString(L"208")) return v08;
    return otherwise;
}

// Whether the upper hole pair is cut, by the bore D and the stroke.
bool UpperPairCut(FlqSet set, double D, double ST) {
    if (set == FlqSet::Ten) return true;
    if (set == FlqSet::Fl14)
        return !((D < 64 && ST < 100) || (D > 64 && D < 125 && ST < 130) || (std::fabs(D - 125) < 0.001 && ST < 160) ||
                 D > 125);
    return !((D < 64 && ST < 100) || (D > 64 && ST < 130));
}

const SPAvector kZ(0, 0, 1);

}  // namespace

CString FlqTemplateOf(const CString& type, const CString& order) {
    const FlqSet set = SetOf(type);
    if (set == FlqSet::None) return CString();
    const CString representative = Is18(set) ? L"FLQ92-18" : L"FLQ47-10";
    CString stem = order;
    if (type != representative) stem.Replace(type.c_str(), representative.c_str());
    stem = WithoutLast(BeforeStroke(stem), 5);
    if (order.Find(L"-IN") >= 0)
        stem += L"-IN";
    else if (order.Find(L"-IS") >= 0)
        stem += L"-IS";
    return stem;
}

void CMOC_ModelFLQ4710::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const CString& type = p.Type;
    const FlqSet set = SetOf(type);
    if (set == FlqSet::None) {
        Refuse(out, L"Cannot build " + type + L": not a part number of FLQ4710");
        return;
    }
    const CString stem = FlqTemplateOf(type, p.Order);
    if (!TemplateAvailable(out, type, p.Order, stem)) return;
    if (!p.SSS.IsEmpty() && !TemplateAvailable(out, type, p.Order, p.SSS)) return;

    // The records the host gets back: the body length, the groove height,
    // the fitting side of the -18 sets and the attachment distances.
    const CString& cs = p.CS;
    if (set == FlqSet::Fl12 || set == FlqSet::Fl14 || set == FlqSet::Fl18)
        p.A = ByCs(cs, p.A_01, p.A_04, p.A_06, p.A_08, p.A);
    if (set == FlqSet::Fl14) p.NM = p.null2;
    if (set == FlqSet::Gl14) p.NM = p.N;
    if (Is18(set)) p.null1 = L"NM";
    if (IsFlr(type)) {
        p.L16 = ByCs(cs, p.L16_01, p.L16_04, p.L16_06, p.L16_08, p.L16);
        p.L17 = ByCs(cs, p.L17_01, p.L17_04, p.L17_06, p.L17_08, p.L17);
    }
    const double H = p.A + p.ST, a = p.aa / 2, b = p.bb / 2;

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* M = gvel_steps::LoadTemplateBody(stem);
        // The stroke: lengthened by H in the band 5 below the top, cut at H.
        SPAposition lo, hi;
        check_outcome(api_get_entity_box(AsEntity(M), lo, hi));
        StretchTemplateAlongZ(M, hi.z() - 5, H, 2);
        Subtract(Box(SPAposition(-a, -b, H), SPAposition(a, b, 5000)), M);

        if (!Is18(set)) {
            // The side groove across the width, nn deep, mm high at NM.
            const bool minusY = set == FlqSet::Gl12 || set == FlqSet::Gl14;
            const double y1 = minusY ? -b : b - p.nn, y2 = minusY ? p.nn - b : b;
            Subtract(Box(SPAposition(-a, y1, p.NM - p.mm / 2), SPAposition(a, y2, p.NM + p.mm / 2)), M);

            // The through-hole pairs d1 across, d2 apart, along y.
            double z1 = p.NM - p.h3 / 2, z2 = p.NM + p.h3 / 2;
            if (set == FlqSet::Fl12 || set == FlqSet::Fl14) {
                z1 = ByCs(cs, p.h_01, p.h_04, p.h_06, p.h_08, z1);
                z2 = ByCs(cs, H - p.h1_01, H - p.h1_04, H - p.h1_06, H - p.h1_08, z2);
                if (type == CString(L"FLQ63-12")) z1 = p.hh;
            } else if (set == FlqSet::Gl12 || set == FlqSet::Gl14) {
                z1 = p.hh;
                z2 = H - p.h1;
            }
            std::vector<double> pairs = {z1};
            if (UpperPairCut(set, p.D, p.ST)) pairs.push_back(z2);
            for (double z : pairs)
                for (double x : {-p.d2 / 2, p.d2 / 2})
                    Subtract(Cylinder(SPAposition(x, b, z), SPAposition(x, -b, z), p.d1 / 2), M);

            // The ports: a seal groove (P across, PO core, ORZ deep) and a
            // port hole d5 across and 5 deep, at z3 and z4 on one face, and
            // a seal ring in each groove.
            double z3 = p.NM + p.h3 / 2, z4 = p.NM - p.h3 / 2;
            if (set == FlqSet::Fl12) {
                z4 = ByCs(cs, p.L41_01, p.L41_04, p.L41_06, p.L41_08, z4);
                z3 = ByCs(cs, H - p.L51_01, H - p.L51_04, H - p.L51_06, H - p.L51_08, z3);
            } else if (set == FlqSet::Gl12) {
                z4 = p.L41;
                z3 = H - p.L51;
            }
            const bool portsOnMinusY = set == FlqSet::Gl12;
            const double y0 = portsOnMinusY ? -b : b, in = portsOnMinusY ? 1 : -1;
            for (double z : {z3, z4}) {
                const SPAposition at(0, y0, z), seal(0, y0 + in * p.ORZ, z);
                BODY* tool = Cylinder(at, seal, p.P / 2);
                Subtract(Cylinder(at, seal, p.PO / 2), tool);
                Unite(Cylinder(at, SPAposition(0, y0 + in * 5, z), p.d5 / 2), tool);
                Subtract(tool, M);
            }
            for (double z : {z3, z4}) {
                BODY* ring = nullptr;
                check_outcome(api_solid_torus(SPAposition(0, 0, 0), p.P / 2 - p.ORZ / 2, p.ORZ / 2, ring));
                Turn(ring, SPAvector(1, 0, 0), kPi / 2);
                Move(ring, SPAvector(0, b - p.ORZ / 2, z));
                if (portsOnMinusY) Move(ring, SPAvector(0, p.ORZ - p.bb, 0));
                Unite(ring, M);
            }
        } else {
            // The -18 sets: four holes d4 across, d5 deep, in the top.
            for (double x : {-p.d2 / 2, p.d2 / 2})
                for (double y : {-p.d3 / 2, p.d3 / 2})
                    Subtract(Cylinder(SPAposition(x, y, H - p.d5), SPAposition(x, y, H), p.d4 / 2), M);
        }

        // The port fittings on a face across the width, s1 above the base
        // and s2 below the top.
        if (set == FlqSet::Fl14 || set == FlqSet::Gl14 || Is18(set)) {
            double s1 = p.L4_01, s2 = p.L5_01;
            if (IsGl(set)) {
                s1 = p.L4;
                s2 = p.L5;
            } else {
                s1 = ByCs(cs, p.L4_01, p.L4_04, p.L4_06, p.L4_08, p.L4_01);
                s2 = ByCs(cs, p.L5_01, p.L5_04, p.L5_06, p.L5_08, p.L5_01);
            }
            const bool minusX = p.null1 == CString(L"N") || p.null1 == CString(L"U");
            const bool plusX = p.null1 == CString(L"NM") || p.null1 == CString(L"UN");
            if (minusX || plusX) {
                for (double z : {s1, H - s2}) {
                    BODY* tool = Cylinder(SPAposition(0, 0, 0), SPAposition(p.PZD, 0, 0), p.PZ / 2);
                    Unite(Cone(SPAposition(p.PZD, 0, 0), SPAposition(p.PZD + p.TCD, 0, 0), p.GD / 2 + p.TCD, p.GD / 2),
                          tool);
                    Unite(Cylinder(SPAposition(p.PZD + p.TCD, 0, 0), SPAposition(p.GL, 0, 0), p.GD / 2), tool);
                    if (plusX) Turn(tool, kZ, kPi);
                    Move(tool, SPAvector(plusX ? a : -a, 0, z));
                    Subtract(tool, M);
                }
            }
        }

        // The attachments named by SSS, at L16 + B above the base and
        // L17 + B below the top.
        if (!p.SSS.IsEmpty()) {
            const bool plusX = p.null1 == CString(L"UN") || p.null1 == CString(L"N");
            const bool minusX = p.null1 == CString(L"U") || p.null1 == CString(L"NM");
            if (plusX || minusX) {
                for (double z : {p.L16 + p.B, H - (p.L17 + p.B)}) {
                    BODY* part = gvel_steps::LoadTemplateBody(p.SSS);
                    if (minusX) Turn(part, kZ, kPi);
                    Move(part, SPAvector(minusX ? -a : a, 0, z));
                    Unite(part, M);
                }
            }
        }

        // The strip of the GL codes on the face y = bb/2: lengthened to
        // H - 2 from z = 1, with its two pieces.
        if (IsGl(set)) {
            BODY* strip = gvel_steps::LoadTemplateBody(L"RSFLR_1");
            Move(strip, SPAvector(0, 0, 1));
            StretchTemplateAlongZ(strip, 22, H - 42, 2);
            BODY* first = gvel_steps::LoadTemplateBody(L"RSFLR");
            BODY* second = gvel_steps::LoadTemplateBody(L"RSFLR");
            Move(first, SPAvector(5, 1.7, 26));
            Move(second, SPAvector(-5, 1.7, H - 46));
            Unite(first, strip);
            Unite(second, strip);
            Move(strip, SPAvector(0, b, 0));
            Unite(strip, M);
        }

        // "-IN": the bore G across from below the base, a counterbore TA
        // across with a 120-degree point 1.3 TL - L2 up.
        if (p.Order.Find(L"-IN") >= 0) {
            const double zt = 1.3 * p.TL - p.L2, k = p.TA / 2 * std::tan(kPi / 6);
            BODY* bore = Cylinder(SPAposition(0, 0, -p.L2), SPAposition(0, 0, p.TL - p.L2), p.G / 2);
            Unite(Cylinder(SPAposition(0, 0, p.TL - p.L2), SPAposition(0, 0, zt - k), p.TA / 2), bore);
            Unite(Cone(SPAposition(0, 0, zt - k), SPAposition(0, 0, zt), p.TA / 2, 0), bore);
            Subtract(bore, M);
        }

        if (IsGl(set)) Turn(M, kZ, kPi);
        bodies.add(AsEntity(M));
    API_END
    if (Failed(out, result)) return;
    FinishBuild(out, bodies);
}
