// Round bolts GESK, FALO, FUMAX, FUMAZ: stages along +x, a hexagon socket in
// the head face, the wrench flats on order and the part number round the
// shank. The members differ in the record fields of their head, shank and end
// and in what their end is.
#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

// A size of the record and the key a message names it by.
struct MOC_BoltSize {
    const wchar_t* key;
    double ModelParam::*field;
};

enum class MOC_BoltEnd {
    Plain,       // one stage: length, diameter
    Relieved,    // a relief 1 under the thread diameter, then the thread LL long
    TappedHole,  // no end stage; a tapped hole (diameter, depth) in the shank's end
};

struct MOC_RoundBolt {
    const wchar_t* series;
    MOC_BoltSize head[2];   // length, diameter
    MOC_BoltSize shank[2];  // length, diameter
    MOC_BoltSize end[2];    // threaded end: length, diameter; tapped hole: diameter, depth
    MOC_BoltEnd endKind;
};

namespace {

// clang-format off
const MOC_RoundBolt kRoundBolts[] = {
    {L"GESK",  {{L"K", &ModelParam::K}, {L"H", &ModelParam::H}}, {{L"L", &ModelParam::L}, {L"D", &ModelParam::D}},
               {{L"E", &ModelParam::E}, {L"M", &ModelParam::M}}, MOC_BoltEnd::Plain},
    {L"FALO",  {{L"E", &ModelParam::E}, {L"A", &ModelParam::A}}, {{L"L", &ModelParam::L}, {L"D", &ModelParam::D}},
               {{L"F", &ModelParam::F}, {L"M", &ModelParam::M}}, MOC_BoltEnd::Plain},
    {L"FUMAX", {{L"K", &ModelParam::K}, {L"H", &ModelParam::H}}, {{L"L", &ModelParam::L}, {L"D", &ModelParam::D}},
               {{L"E", &ModelParam::E}, {L"M", &ModelParam::M}}, MOC_BoltEnd::Relieved},
    {L"FUMAZ", {{L"K", &ModelParam::K}, {L"H", &ModelParam::H}}, {{L"L", &ModelParam::L}, {L"D", &ModelParam::D}},
               {{L"M", &ModelParam::M}, {L"LL", &ModelParam::LL}}, MOC_BoltEnd::TappedHole},
};
// clang-format on
enum { kGESK, kFALO, kFUMAX, kFUMAZ };

}  // namespace

// Head K long of diameter H, shank L long of diameter D, threaded end E long
// of diameter M.
void MOC_ModelGESK::Build(asm_model*& out) { BuildRoundBolt(out, kRoundBolts[kGESK]); }

// Head E long of diameter A, shank L long of diameter D, threaded end F long
// of diameter M.
void MOC_ModelFALO::Build(asm_model*& out) { BuildRoundBolt(out, kRoundBolts[kFALO]); }

// Head K long of diameter H, shank L long of diameter D, and a threaded end E
// long: a relief 1 under the thread diameter M, then the thread LL long. An
// LL not given leaves a relief of 3 (LL = E - 3, handed back in the record).
// The stages follow one another as ordered: a thread LL longer than E starts
// LL - E back inside the shank.
void MOC_ModelFUMAX::Build(asm_model*& out) { BuildRoundBolt(out, kRoundBolts[kFUMAX]); }

// Head K long of diameter H and shank L long of diameter D, with a tapped hole
// of thread M and depth LL into the end of the shank.
void MOC_ModelFUMAZ::Build(asm_model*& out) { BuildRoundBolt(out, kRoundBolts[kFUMAZ]); }

void MOC_Model::BuildRoundBolt(asm_model*& out, const MOC_RoundBolt& bolt) {
    ModelParam& p = m_ModelParam;
    const auto size = [&p](const MOC_BoltSize& s) { return p.*s.field; };
    if (bolt.endKind == MOC_BoltEnd::Relieved && p.LL == 0) p.LL = size(bolt.end[0]) - 3;
    MOC_Checks checks(bolt.series);
    for (const MOC_BoltSize& s : {bolt.head[0], bolt.head[1], bolt.shank[0], bolt.shank[1],
                              bolt.end[0], bolt.end[1], MOC_BoltSize{L"S", &ModelParam::S},
                              MOC_BoltSize{L"C", &ModelParam::C}})
        checks.Positive(s.key, size(s));
    std::vector<MOC_Stage> stages = {{size(bolt.head[0]), size(bolt.head[1])},
                                     {size(bolt.shank[0]), size(bolt.shank[1])}};
    CString t;
    switch (bolt.endKind) {
    case MOC_BoltEnd::Plain:
        stages.push_back({size(bolt.end[0]), size(bolt.end[1])});
        BuildRoundBolt(out, stages, checks);
        return;
    case MOC_BoltEnd::Relieved: {
        // A thread longer than the end reaches back into the shank over the
        // relief; one of no length leaves the bolt without its thread.
        const double E = size(bolt.end[0]), M = size(bolt.end[1]);
        t.Format(L"the thread LL=%g has no length", p.LL);
        checks.Require(p.LL != 0, t);
        t.Format(L"the thread M=%g leaves no relief diameter", M);
        checks.Require(M > 1, t);
        stages.push_back({E - p.LL, M - 1});
        stages.push_back({p.LL, M});
        BuildRoundBolt(out, stages, checks);
        return;
    }
    case MOC_BoltEnd::TappedHole: {
        const double M = size(bolt.end[0]), depth = size(bolt.end[1]);
        const double D = size(bolt.shank[1]), end = size(bolt.head[0]) + size(bolt.shank[0]);
        t.Format(L"the tapped hole M=%g does not fit in the shank D=%g", M, D);
        checks.Require(M < D, t);
        BuildRoundBolt(out, stages, checks, [&](BODY* body) {
            const SPAposition at(end, 0, 0);
            BODY* hole = nullptr;
            api_kvz_tap_hole(hole, at, M, depth);
            if (!hole) return;
            api_kvz_rotate_orig_axis(AsEntity(hole), at, SPAvector(0, 1, 0), -shape_steps::kPi / 2);
            api_subtract(hole, body);
        });
        return;
    }
    }
}

void MOC_Model::BuildRoundBolt(asm_model*& out, const std::vector<MOC_Stage>& stages,
                               MOC_Checks& checks,
                               const std::function<void(BODY*)>& beforeSocket) {
    const ModelParam& p = m_ModelParam;
    double total = 0;
    for (const MOC_Stage& s : stages) total += s.length;

    // The socket must end inside the bolt, which holds together beyond it; a
    // socket wider than a stage it reaches breaks out through that stage's
    // side.
    if (p.S > 0 && p.C > 0) {
        CString t;
        t.Format(L"the hexagon socket S=%g C=%g runs through the whole bolt", p.S, p.C);
        checks.Require(p.C < total, t);
    }
    // Wrench flats on order: 20 long, ending 10 before the end of the shank.
    if (HasAlteration(L"SC") && stages.size() > 1) {
        const double W = WrenchFlatWidth(stages[1].diameter, p.W);
        CString t;
        t.Format(L"the wrench flats W=%g do not fit on the shank D=%g", W, stages[1].diameter);
        checks.Require(W > 0 && W < stages[1].diameter, t);
        t.Format(L"the shank L=%g is too short for wrench flats (at least 30)", stages[1].length);
        checks.Require(stages[1].length >= 30, t);
    }
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        double x = 0;
        for (const MOC_Stage& s : stages) {
            BODY* c = nullptr;
            api_kvz_solid_cylinder(c, SPAposition(x, 0, 0), SPAposition(x + s.length, 0, 0),
                                   s.diameter / 2);
            if (c && body)
                api_unite(c, body);
            else if (c)
                body = c;
            x += s.length;
        }
        if (body && beforeSocket) beforeSocket(body);
        CutHexSocket(body);
        CutAlterations(body);

        if (IsPartNumberOn() == 1 && body && stages.size() > 1) {
            const MOC_Stage& shank = stages[1];
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, shank.diameter,
                                     stages[0].length + shank.length / 2, 0.8 * shank.length,
                                     shank.diameter / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
