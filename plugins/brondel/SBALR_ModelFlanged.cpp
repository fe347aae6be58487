// Flanged sprue bushings KEESA, KETSA, KEEX, KEES_E, KEES, KEEH: the family
// table, one row per class, and the one build every row is made by.
//
// The build frame of the bushing body is that of SBALR_BushingSteps.h; the
// body and its screws are turned into the output frame before the marking.
#include "SBALR_ModelFlanged.h"

#include <initializer_list>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

namespace sbalr {

namespace {

// Stand-ins in the table for sizes the order gives.
constexpr double kOrderedT = -1;    // the order's T_
constexpr double kHalfFlange = -2;  // half the flange's height

}  // namespace

// Series codes a rule of a row holds for (the whole Type is one of them).
using SeriesCodes = std::initializer_list<const wchar_t*>;

// How the sprue runs from the nozzle face.
enum class Sprue {
    FromSeat,         // P wide where the seat meets it, opening at A
    FromFace,         // P wide at the nozzle face, opening at A
    StraightToInlet,  // P wide down to where the inlet ends (F + 3), opening at A beyond
};

// One member of the family; the groups of fields follow the columns of the
// catalog: flange, shank, seat and sprue, alterations, screws, marking.
struct FlangedMember {
    // Flange (or head) Df x hf. With bolts: two slots with cbDia
    // counterbores on the pcd circle, or four on fourBoltPcd for the
    // four-bolt series (which always take four, BC). The sized series take
    // the flange H x T_ from the order and round the shank into it instead
    // of the relief groove.
    double Df, hf;
    bool bolts;
    double cbDia, pcd;
    SeriesCodes fourBoltSeries;
    double fourBoltCbDia, fourBoltPcd;
    SeriesCodes sizedSeries;
    // Shank: tapered for these series; LC, when ordered, is its length.
    SeriesCodes taperSeries;
    bool lengthFromLC;
    // Seat and sprue: the seat's depth (with FC ordered), a seat radius the
    // unsized series always have (0: SR as ordered), a fixed orifice (0: P
    // as ordered), the conical inlet for every series or the listed ones.
    double seat, seatWithFC;
    double seatRadius;
    double orifice;
    bool inletEverySeries;
    SeriesCodes inletSeries;
    Sprue sprue;
    // Alterations: the key bar for these series, Y wide for the second list
    // (else 0.5); the radial hole this far under the nozzle face; the tip
    // collar, radial hole and runners when ordered.
    SeriesCodes keySeries, keyWidthYSeries;
    double radialDown;
    bool tipAlterations;
    // Screws: series handed out without them (a flange without bolts has none).
    SeriesCodes noScrewSeries;
    // Marking: on an ordered flat (textOnFlat) this high, else round the rim
    // this high, or rimTextBusy under four bolts or a radial hole; the rim
    // text on the -x side (quarter turn) or on -y.
    bool textOnFlat;
    double flatText, rimText, rimTextBusy;
    bool rimQuarterTurn;
};

namespace {

enum Member { kKEESA, kKETSA, kKEEX, kKEES_E, kKEES, kKEEH };

// clang-format off
const FlangedMember kFlanged[] = {
    // KEESA: the 40 x 10 flange, a conical inlet under the seat to F + 3 and a
    // sprue P wide down to there, opening at A towards the tip.
    {40, 10, true, 9, 30, {}, 0, 0, {},
     {}, false,
     3, 3, 0, 0, true, {}, Sprue::StraightToInlet,
     {}, {}, 5, true,
     {},
     true, 2.25, 5.0, 2.25, true},
    // KETSA: the 40 x 10 flange and the conical inlet; tapered shank for
    // KETSA and KETZA; on a flat the text stands 5 high, mid-flange.
    {40, 10, true, 9, 30, {}, 0, 0, {},
     {L"KETSA", L"KETZA"}, false,
     3, 3, 0, 0, true, {}, Sprue::FromSeat,
     {}, {}, 5, true,
     {},
     true, 5, 5.0, 2.25, true},
    // KEEX: the 30 x 8 flange, 10 wide counterbores on a 22 circle, the seat
    // 2 deep (3 with FC); the text 1.25 high just over the shank-side face on
    // a flat or under four bolts or a radial hole, else 4 high round the rim.
    {30, 8, true, 10, 22, {}, 0, 0, {},
     {L"KEEXF", L"KEEPF", L"KEEXFK", L"KEEPFK"}, false,
     2, 3, 0, 0, false, {}, Sprue::FromSeat,
     {}, {}, 4, true,
     {},
     true, 1.25, 4, 1.25, true},
    // KEES_E: an orifice of 3.5 whatever P says, the 40 x 10 flange with an
    // R11 seat; G-KEESM and G-KEEZM take the flange H x T_ and the seat SR
    // from the order and come without screws. The text half the flange high,
    // mid-flange.
    {40, 10, true, 9, 30, {}, 0, 0, {L"G-KEESM", L"G-KEEZM"},
     {}, true,
     3, 3, 11, 3.5, false, {}, Sprue::FromSeat,
     {}, {}, kHalfFlange, true,
     {L"G-KEESM", L"G-KEEZM"},
     true, kHalfFlange, kHalfFlange, kHalfFlange, true},
    // KEES: two 9 wide counterbores on a 30 circle and cap screws, or for the
    // four-bolt series four 8 wide on a 32 circle and low-head screws;
    // tapered shank, conical inlet and key bar by series.
    {40, 10, true, 9, 30,
     {L"KEER", L"KEERA", L"KEERI", L"KEEL", L"KEELA", L"KEELI",
      L"KETR", L"KETRA", L"KETRI", L"KETL", L"KETLA", L"KETLI"}, 8, 32, {},
     {L"KETS", L"KETZ", L"KETK", L"KETR", L"KETRA", L"KETRI", L"KETL", L"KETLA", L"KETLI", L"KEEMF"}, false,
     3, 3, 0, 0, false, {L"KEERA", L"KEELA", L"KETRA", L"KETLA"}, Sprue::FromSeat,
     {L"KEERI", L"KEELI", L"KETRI", L"KETLI", L"KEEUI", L"KEECI"}, {L"KEEUI", L"KEECI"}, 5, true,
     {L"G-KEES", L"G-KEEZ"},
     true, 2.25, 5.0, 2.25, true},
    // KEEH: a head 20 wide and T_ high, no bolts; the sprue P wide at the
    // nozzle face; tapered shank for KETH; nothing on the tip. An ordered pin
    // hole 15 from the axis lies beyond the head and cuts nothing. The text
    // always round the head, half its height, on the -y side.
    {20, kOrderedT, false, 9, 30, {}, 0, 0, {},
     {L"KETH"}, false,
     3, 3, 0, 0, false, {}, Sprue::FromFace,
     {}, {}, 5, false,
     {},
     false, 0, kHalfFlange, kHalfFlange, false},
};
// clang-format on

// A size of the table in the flange of height hf.
double InFlange(double size, double hf) { return size == kHalfFlange ? hf / 2 : size; }

// Where the part number goes on the flange f of the member.
FlangeMarking MarkingOf(const FlangedMember& m, const FlangedLayout& f, const ModelParam& p) {
    FlangeMarking k;
    if (m.textOnFlat && (p.KC > 0 || p.WKC > 0)) {
        k.plate = true;
        k.q = p.WKC > 0 ? p.WKC : p.KC;
        k.maxWidth = FlatTextWidth(f.Df / 2, k.q);
        k.height = k.z = InFlange(m.flatText, f.hf);
    } else {
        k.ringDia = f.Df;
        k.maxWidth = f.Df * 2 / 3;
        k.height = k.z = InFlange((p.BC > 0 || p.NC > 0) ? m.rimTextBusy : m.rimText, f.hf);
        k.quarterTurn = m.rimQuarterTurn;
    }
    return k;
}

}  // namespace

}  // namespace sbalr

using namespace sbalr;

void CSBALR_ModelFlanged::BuildMember(asm_model*& out, const FlangedMember& m) {
    ModelParam& p = m_ModelParam;
    const bool fourBolts = TypeIsOneOf(m.fourBoltSeries);
    const bool sized = TypeIsOneOf(m.sizedSeries);
    FlangedLayout f;
    f.Df = m.Df;
    f.hf = m.hf == kOrderedT ? p.T_ : m.hf;
    f.bolts = m.bolts;
    f.cbDia = m.cbDia;
    f.pcd = m.pcd;
    if (fourBolts) {
        f.cbDia = m.fourBoltCbDia;
        f.pcd = m.fourBoltPcd;
        p.BC = 1;
    }
    if (sized) {
        f.Df = p.H;
        f.hf = p.T_;
        f.roundUnderFlange = true;
    } else if (m.seatRadius > 0) {
        p.SR = m.seatRadius;
    }
    if (m.orifice > 0) p.P = m.orifice;
    if (m.lengthFromLC && p.LC > 0) p.L = p.LC;
    f.taper = TypeIsOneOf(m.taperSeries);
    f.seat = p.FC > 0 ? m.seatWithFC : m.seat;
    if (m.inletEverySeries || TypeIsOneOf(m.inletSeries)) f.inletDia = p.P < 2.6 ? 6.5 : 7.0;
    f.straightSprue = m.sprue == Sprue::StraightToInlet;
    f.sprueFromFace = m.sprue == Sprue::FromFace;
    if (TypeIsOneOf(m.keySeries)) {
        f.keyA = TypeIsOneOf(m.keyWidthYSeries) ? p.Y : 0.5;
        f.keyB = p.SR < 4 ? 2 : 6;
    }
    f.radialDown = InFlange(m.radialDown, f.hf);
    f.tipAlterations = m.tipAlterations;
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        // The screw heads sit on the counterbore floors 0.5 under the nozzle face.
        BODY *a = nullptr, *b = nullptr;
        if (fourBolts) {
            a = MakeLowHeadScrew();
            b = MakeLowHeadScrew();
            shape_steps::Move(a, SPAvector(f.pcd / 2, 0, 0.49999));
            shape_steps::Move(b, SPAvector(-f.pcd / 2, 0, 0.49999));
        } else if (f.bolts && !TypeIsOneOf(m.noScrewSeries)) {
            a = MakeCapScrew(5, 12, 8.5, 5, 4);
            b = MakeCapScrew(5, 12, 8.5, 5, 4);
            shape_steps::Move(a, SPAvector(0, f.pcd / 2, 0.49999));
            shape_steps::Move(b, SPAvector(0, -f.pcd / 2, 0.49999));
        }
        for (BODY* e : {body, a, b}) ToOutputFrame(e, f.hf);
        AddScrews(bodies, a, b, p.BC, p.BN);
        EngraveFlange(*this, body, MarkingOf(m, f, p));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}

void CSBALR_ModelKEESA::Build(asm_model*& out) { BuildMember(out, kFlanged[kKEESA]); }
void CSBALR_ModelKETSA::Build(asm_model*& out) { BuildMember(out, kFlanged[kKETSA]); }
void CSBALR_ModelKEEX::Build(asm_model*& out) { BuildMember(out, kFlanged[kKEEX]); }
void CSBALR_ModelKEES_E::Build(asm_model*& out) { BuildMember(out, kFlanged[kKEES_E]); }
void CSBALR_ModelKEES::Build(asm_model*& out) { BuildMember(out, kFlanged[kKEES]); }
void CSBALR_ModelKEEH::Build(asm_model*& out) { BuildMember(out, kFlanged[kKEEH]); }
