// Series FU_VELK_TK: the stroke units FU-VELK-TK, FU-VELK2-TK, FU-VELKQV-TK,
// FU-VELK2QV-TK, FU-VELK-PT, FU-VELKQV-PT, FU-TARV and FU-TARVQV, built from
// one template drawn at a short stroke. The template is lengthened to the
// ordered stroke (rounded up by 5 where it ends in 5); the PT units get their
// foot cut and side slots, the QV units their two attachments, FU-TARVQV its
// two lugs; the part number is engraved where the unit carries it.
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

bool IsTk(const CString& t) { return IsOneOf(t, {L"FU-VELK-TK", L"FU-VELK2-TK", L"FU-VELKQV-TK", L"FU-VELK2QV-TK"}); }
bool IsPt(const CString& t) { return IsOneOf(t, {L"FU-VELK-PT", L"FU-VELKQV-PT"}); }
bool IsTarv(const CString& t) { return IsOneOf(t, {L"FU-TARV", L"FU-TARVQV"}); }
bool IsQv(const CString& t) { return IsOneOf(t, {L"FU-VELKQV-TK", L"FU-VELK2QV-TK", L"FU-VELKQV-PT"}); }
bool StartsWith(const CString& text, const wchar_t* head) { return text.Find(head) == 0; }

const SPAvector kZ(0, 0, 1);

// The attachments' heights by the size DDD: RD above the base, HD below the
// top; other sizes keep the sent values.
struct AttachmentSize {
    double DDD, RD, HD;
};
const AttachmentSize kAttachmentSizes[] = {
    {32, 30, 5}, {40, 30, 7}, {50, 33, 11}, {63, 39, 13}, {80, 47, 20},
};

}  // namespace

double FuVelkStroke(const CString& type, double ST) {
    const bool endsIn5 = static_cast<long long>(std::trunc(ST)) % 10 == 5;
    if ((IsTk(type) && ST > 50 && endsIn5) || (IsPt(type) && endsIn5)) return ST + 5;
    return ST;
}

FuVelkTemplate FuVelkTemplateOf(const CString& type, const CString& order, double ST) {
    const int st = order.Find(L"ST");
    const CString P = st < 0 ? CString() : order.Left(st);
    CString R = st < 0 ? order : order.Mid(st);
    const int dash = R.Find(L'-');
    if (dash >= 0) R = R.Mid(dash);

    if (IsQv(type) && StartsWith(R, L"-9")) R.Replace(L"-9", L"-8");
    if (IsTarv(type)) {
        for (const wchar_t* code : {L"-2", L"-3", L"-9"})
            if (StartsWith(R, code)) R.Replace(code, L"-1");
    }

    FuVelkTemplate t;
    const wchar_t* code = L"ST5";
    if (IsOneOf(type, {L"FU-VELK2-TK", L"FU-VELK2QV-TK"}) || (IsPt(type) && ST > 100)) {
        code = L"ST105";
        t.stroke = 105;
    } else if (type == CString(L"FU-VELKQV-TK")) {
        code = L"ST10";
        t.stroke = 10;
    }
    t.name = P + code + R;

    if (IsQv(type))
        for (const wchar_t* form : {L"-CH", L"-CK", L"-KH"}) t.name.Replace(form, L"-C");
    if (type == CString(L"FU-TARVQV")) {
        t.name.Replace(L"FU-TARVQV", L"FU-TARV");
        for (const wchar_t* form : {L"-CH", L"-CK", L"-KH", L"-C"}) t.name.Replace(form, L"");
    }
    return t;
}

void CMOC_ModelFU_VELK_TK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const CString& type = p.Type;
    if (!IsTk(type) && !IsPt(type) && !IsTarv(type)) {
        Refuse(out, L"Cannot build " + type + L": not a series of FU_VELK_TK");
        return;
    }
    const double orderedST = p.ST;
    p.ST = FuVelkStroke(type, p.ST);
    const FuVelkTemplate t = FuVelkTemplateOf(type, p.Order, p.ST);
    if (!TemplateAvailable(out, type, p.Order, t.name)) return;

    // The attachments of the QV units (none for another form).
    CString attachment;
    if (IsQv(type)) {
        if (p.null4 == CString(L"C") || p.null4 == CString(L"CK")) attachment = L"Cv_QV_C";
        if (p.null4 == CString(L"CH") || p.null4 == CString(L"KH")) attachment = L"Cv_QV_CH";
        for (const AttachmentSize& s : kAttachmentSizes)
            if (p.DDD == s.DDD) {
                p.RD = s.RD;
                p.HD = s.HD;
            }
        if (!attachment.IsEmpty() && !TemplateAvailable(out, type, p.Order, attachment)) return;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* M = gvel_steps::LoadTemplateBody(t.name);
        if (t.stroke < p.ST) {
            const double z0 = IsTarv(type) ? p.TL - p.R_LA - p.SU : p.Rc2 / 2 + p.RX + 1.5;
            StretchTemplateAlongZ(M, z0, p.ST - t.stroke, 1);
        }
        if (IsPt(type)) Subtract(Box(SPAposition(-2000, -p.H, p.PX), SPAposition(2000, p.Y - p.H, p.PX + p.PW)), M);

        if (type == CString(L"FU-VELKQV-PT")) p.A2 = 40;
        if (!attachment.IsEmpty()) {
            BODY* X = gvel_steps::LoadTemplateBody(attachment);
            BODY* X2 = Copy(X);
            const double top = p.TL + p.ST - p.HD - 22.5;
            if (IsTk(type)) {
                Move(X, SPAvector(-p.A / 2, 0, p.RD));
                Turn(X2, kZ, kPi);
                Move(X2, SPAvector(p.A / 2, 0, top));
            } else {
                // FU-VELKQV-PT: both on the faces inclined 40 degrees.
                const double a = shape_steps::Rad(40);
                const double y = std::cos(a) * p.H2 + p.H1 - p.H, x = p.A / 2 - std::sin(a) * p.H2;
                Turn(X, SPAvector(0, 0, -1), a);
                Move(X, SPAvector(-x, y, p.RD));
                Turn(X2, kZ, kPi);
                Turn(X2, kZ, shape_steps::Rad(p.A2));
                Move(X2, SPAvector(x, y, top));
            }
            Unite(X2, X);
            Unite(X, M);
        }

        if (type == CString(L"FU-TARVQV")) {
            const double u = p.TL + p.ST - p.HB - p.SAH, v = p.HA + p.G + p.SAR;
            Unite(Box(SPAposition(p.W / 2, -1, u), SPAposition(p.SH, -1 - p.SB, u - 22.5)), M);
            Unite(Box(SPAposition(p.W / 2, 1, v + 22.5), SPAposition(p.SH, 1 + p.SB, v)), M);
        }

        if (IsPt(type)) {
            // Side slots at the ordered stroke: a bore V through the foot, a
            // counterbore U, T deep from the foot's face, opened to the side.
            if (type == CString(L"FU-VELK-PT")) p.SXR = 20;
            else p.T = p.AE - p.T;
            const double z = p.SXR + p.S + orderedST, y0 = p.AE - p.H;
            for (double side : {1.0, -1.0}) {
                const double x1 = side * p.W / 2, x2 = side * p.A / 2;
                BODY* tool = Cylinder(SPAposition(x1, y0, z), SPAposition(x1, -p.H, z), p.V / 2);
                Unite(Cylinder(SPAposition(x1, y0, z), SPAposition(x1, y0 - p.T, z), p.U / 2), tool);
                Unite(Box(SPAposition(x1, y0, z - p.U / 2), SPAposition(x2, y0 - p.T, z + p.U / 2)), tool);
                Subtract(tool, M);
            }
        }

        if (IsPartNumberOn() == 1) {
            // Where the unit carries its part number: width, letter height,
            // the turns (each pi/2 unless given) and the move.
            const double len = p.TL + p.ST;
            double width = 0, g = 0;
            std::vector<SPAvector> turns;
            SPAvector at;
            const SPAvector mx(-1, 0, 0), my(0, -1, 0), mz(0, 0, -1);
            if (IsTk(type)) {
                width = 0.8 * len, g = p.A / 2, turns = {mx, my}, at = SPAvector(0, -p.A / 2, len / 2);
            } else if (type == CString(L"FU-VELK-PT")) {
                width = 0.8 * len, g = p.A / 2, turns = {mx, my, mz}, at = SPAvector(-p.A / 2, 0, len / 2);
            } else if (type == CString(L"FU-VELKQV-PT")) {
                width = 0.5 * p.AE, g = p.A / 4, turns = {mx}, at = SPAvector(0, -p.H, p.A / 8);
            } else if (IsTarv(type)) {
                const double e = p.Order.Find(L"-FA") >= 0 ? 0.4 * p.HA + p.E_FA : p.HA / 2;
                width = 0.6 * p.A, g = p.A / 4, turns = {mx}, at = SPAvector(0, -p.A / 2, e);
            }
            if (!turns.empty()) {
                BODY* letters = nullptr;
                api_kvz_engrave_plate(letters, p.Order, width, g, 0.1, 0.7, 0);
                if (letters) {
                    for (const SPAvector& axis : turns) Turn(letters, axis, kPi / 2);
                    Move(letters, at);
                }
                CutText(letters, M);
            }
        }
        bodies.add(AsEntity(M));
    API_END
    if (Failed(out, result)) return;
    FinishBuild(out, bodies);
}
