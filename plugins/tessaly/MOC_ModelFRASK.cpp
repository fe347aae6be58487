// Series FRASK: every body of the template file named after the ordered part
// number (an Order that is no plain file name finds no file). The Type says
// where the part number goes:
//   F-LUM-P             round the second body, A across, centred B/2 + C - E up;
//   F-LUM-R             round the first body, A across, centred I/2 up;
//   F-LUM-S, F-LUM-T    the same round the second body;
//   F-OSA140, F-OSA210  round the first body, D across, centred O/2 up;
//   F-EBU140, F-EBU210  flat under the first body at z = (F - G)/2, centred at y = -J/2;
//   F-EV                flat under the first body at z = H/2, centred at y = -B/2;
//   G-NOVA              flat under the second body at z = 0;
//   G-NOVAH             flat under the first body at z = -10, running along y.
// Round texts stand on the side y < 0 of a cylinder along z. A body the file
// does not hold is not marked; any other Type is not marked.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

struct FraskMark {
    int body = 0;        // 1 or 2; 0: not marked
    bool ring = false;   // round a cylinder d across, else flat
    double d = 0, maxWidth = 0, g = 0;
    bool turn = false;   // a quarter turn about -z before the move
    SPAvector at;
};

}  // namespace

void CMOC_ModelFRASK::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const CString& stem = p.Order;
    const CString sizes = stem.IsEmpty() ? CString(L"an empty Order") : CString(L"the Order ") + stem;
    if (!TemplateAvailable(out, L"FRASK", sizes, stem)) return;

    FraskMark m;
    auto ring = [&](int body, double d, double g, double z) {
        m.body = body, m.ring = true, m.d = d, m.maxWidth = 2 * d / 3, m.g = g, m.at = SPAvector(0, 0, z);
    };
    auto flat = [&](int body, double width, double g, const SPAvector& at) {
        m.body = body, m.maxWidth = width, m.g = g, m.at = at;
    };
    if (TypeIsOneOf({L"F-LUM-P"})) ring(2, p.A, p.B / 2, p.B / 2 + p.C - p.E);
    if (TypeIsOneOf({L"F-LUM-R"})) ring(1, p.A, p.I / 2, p.I / 2);
    if (TypeIsOneOf({L"F-LUM-S", L"F-LUM-T"})) ring(2, p.A, p.I / 2, p.I / 2);
    if (TypeIsOneOf({L"F-OSA140", L"F-OSA210"})) ring(1, p.D, p.O / 2, p.O / 2);
    if (TypeIsOneOf({L"F-EBU140", L"F-EBU210"})) flat(1, 0.8 * p.D, p.D / 2, SPAvector(0, -p.J / 2, (p.F - p.G) / 2));
    if (TypeIsOneOf({L"F-EV"})) flat(1, p.C / 4, p.H / 2, SPAvector(0, -p.B / 2, p.H / 2));
    if (TypeIsOneOf({L"G-NOVA"})) flat(2, 15, 5, SPAvector(0, 0, 0));
    if (TypeIsOneOf({L"G-NOVAH"})) {
        flat(1, 30, 15, SPAvector(0, 0, -10));
        m.turn = true;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        ImportList(stem, bodies);
        // A body the file does not hold is left alone.
        BODY* marked = m.body > 0 && m.body <= bodies.count() ? AsBody(bodies[m.body - 1]) : nullptr;
        // A template part has no shank for wrench flats.
        CutAlterations(bodies.count() > 0 ? AsBody(bodies[0]) : nullptr, false);
        if (marked && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            if (m.ring)
                api_kvz_engrave_ring(text, p.Order, m.d, m.maxWidth, m.g, 0.1, 0.7);
            else
                api_kvz_engrave_plate(text, p.Order, m.maxWidth, m.g, 0.1, 0.7, 0);
            if (text && m.turn)
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, 0, -1), kPi / 2);
            shape_steps::Move(text, m.at);
            CutText(text, marked);
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
