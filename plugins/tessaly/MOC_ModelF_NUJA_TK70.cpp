// Series F_NUJA_TK70: the stroke units F-NUJA-TK70, F-NUJA-TK140, F-NUJA-EX70
// and F-NUJA-EX140, built from one template drawn at the stroke 5 (the 140
// sizes load the 70-size template). The template is lengthened twice by the
// stroke, given the port block ("-PSC"), the mounting block and its rod
// ("-DIF" 5 longer), the mounting holes and the two tapped holes (on the
// face y = -A/2 with "-BHK"), and the part number.
#include <cmath>
#include <initializer_list>

#include "EntityRef.h"
#include "MOC_GVELTTKSteps.h"
#include "MOC_StrokeSteps.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

using namespace stroke_steps;
using shape_steps::kPi;

namespace {

bool IsNuja(const CString& t) { return IsOneOf(t, {L"F-NUJA-TK70", L"F-NUJA-TK140", L"F-NUJA-EX70", L"F-NUJA-EX140"}); }
bool IsTk(const CString& t) { return IsOneOf(t, {L"F-NUJA-TK70", L"F-NUJA-TK140"}); }

// The port block of "-PSC" by the port size null1: its gap k to the unit
// and its height h; it is 10 thick and 65 wide.
struct PortBlock {
    const wchar_t* size;
    double k, h;
};
const PortBlock kPortBlocks[] = {
    {L"32", 3.5, 110}, {L"40", 1, 110}, {L"50", 2.5, 113}, {L"63", 2, 115}, {L"80", 2, 118},
};
const PortBlock* PortBlockOf(const CString& size) {
    for (const PortBlock& b : kPortBlocks)
        if (size == CString(b.size)) return &b;
    return nullptr;
}

const SPAvector kZ(0, 0, 1);

}  // namespace

CString NujaTemplateOf(const CString& type, const CString& order) {
    CString name = order;
    for (const wchar_t* option : {L"-BHK", L"-VIT", L"-PSC"}) {
        const int at = name.Find(option);
        if (at >= 0) name = name.Left(at);
    }
    if (type == CString(L"F-NUJA-TK140")) name.Replace(L"F-NUJA-TK140", L"F-NUJA-TK70");
    if (type == CString(L"F-NUJA-EX140")) name.Replace(L"F-NUJA-EX140", L"F-NUJA-EX70");
    name = name.Left(14) + L"-5" + name.Right(4);
    name.Replace(L"-DIF", L"-SAM");
    if (order.Find(L"-PSC") >= 0) name += L"-PSC";
    return name;
}

void CMOC_ModelF_NUJA_TK70::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const CString& type = p.Type;
    if (!IsNuja(type)) {
        Refuse(out, L"Cannot build " + type + L": not a series of F_NUJA_TK70");
        return;
    }
    const CString name = NujaTemplateOf(type, p.Order);
    if (!TemplateAvailable(out, type, p.Order, name)) return;
    if (IsTk(type)) p.TCD = 0;

    const bool bhk = p.Order.Find(L"-BHK") >= 0;
    const PortBlock* port = nullptr;
    if (p.Order.Find(L"-PSC") >= 0) {
        port = PortBlockOf(p.null1);
        if (!port) m_strMessage += L"No port block for null1=" + p.null1 + L";";
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* M = gvel_steps::LoadTemplateBody(name);
        // The rod above the unit, then the unit above its first mounting hole.
        if (5 < p.ST) {
            StretchTemplateAlongZ(M, p.L + p.TCD + 7, p.ST - 5, 1);
            StretchTemplateAlongZ(M, p.RF + p.TCD + p.Rc2 / 2 + 1.5, p.ST - 5, 1);
        }

        double x0 = p.A / 2;
        if (port) {
            Unite(Box(SPAposition(x0 + port->k, -32.5, 0), SPAposition(x0 + port->k + 10, 32.5, port->h)), M);
            x0 += port->k + 10;
        }
        const double base = p.TCD + 2 + p.LLL;
        Unite(Box(SPAposition(x0, -p.LW / 2, p.TCD + 2), SPAposition(x0 + p.LH, p.LW / 2, base)), M);
        const double e = p.Order.Find(L"-DIF") >= 0 ? 5 : 0;
        Unite(Cylinder(SPAposition(x0 + p.LH / 2, 0, base), SPAposition(x0 + p.LH / 2, 0, base + p.GS + p.ST + e),
                       p.d6 / 2),
              M);

        // A tool made on the face y = A/2 at x, moved to the face y = -A/2
        // at the same x with "-BHK", then cut.
        auto cutOnFace = [&](BODY* tool, double x) {
            if (bhk) {
                Turn(tool, kZ, kPi);
                Move(tool, SPAvector(2 * x, 0, 0));
            }
            Subtract(tool, M);
        };
        const double y0 = p.A / 2;
        for (int i = 0; i < 2; ++i) {
            const double x = i == 0 ? -p.RC : p.RC, z = p.RF + p.TCD + (i == 0 ? 0 : p.RRR + p.ST);
            BODY* hole = Cone(SPAposition(x, y0, z), SPAposition(x, y0 - p.h4, z), p.Rc2 / 2, p.Rc1 / 2);
            Unite(Cylinder(SPAposition(x, y0 - p.h4, z), SPAposition(x, y0 - p.h4 - p.h5, z), p.d3 / 2), hole);
            cutOnFace(hole, x);
        }
        // Tapped holes M3: thread 1.2 M3 deep, core drill 0.85 M3 with a
        // 120-degree point ending 1.5 M3 deep.
        const double core = 0.425 * p.M3, point = core / std::tan(shape_steps::Rad(60));
        for (double z : {p.a1 + p.TCD, p.L + p.ST - p.a1 + p.TCD}) {
            BODY* tap = Cylinder(SPAposition(0, y0, z), SPAposition(0, y0 - 1.2 * p.M3, z), p.M3 / 2);
            Unite(Cylinder(SPAposition(0, y0, z), SPAposition(0, y0 - 1.5 * p.M3 + point, z), core), tap);
            Unite(Cone(SPAposition(0, y0 - 1.5 * p.M3 + point, z), SPAposition(0, y0 - 1.5 * p.M3, z), core, 0), tap);
            cutOnFace(tap, 0);
        }

        if (IsPartNumberOn() == 1) {
            BODY* letters = nullptr;
            api_kvz_engrave_plate(letters, p.Order, 0.6 * (p.ST + p.L), p.A / 2, 0.1, 0.7, 0);
            if (letters) {
                for (const SPAvector& axis : {SPAvector(-1, 0, 0), SPAvector(0, -1, 0), SPAvector(0, 0, -1)})
                    Turn(letters, axis, kPi / 2);
                Move(letters, SPAvector(-p.A / 2, 0, (p.ST + p.L) / 2 + p.TCD));
            }
            CutText(letters, M);
        }
        bodies.add(AsEntity(M));
    API_END
    if (Failed(out, result)) return;
    FinishBuild(out, bodies);
}
