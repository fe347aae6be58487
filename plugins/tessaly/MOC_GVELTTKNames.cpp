// The template names of GVELTTK. The part number ordered carries the series,
// the size, the stroke and the options; the templates are drawn at a short
// nominal stroke, so the name swaps the ordered stroke for the template's.
#include "MOC_GVELTTKNames.h"

#include <cmath>
#include <initializer_list>
#include <set>
#include <string>

namespace {

using Names = std::set<std::wstring>;

// An exact match of the whole Type against the set, compared as a wide string.
bool In(const Names& set, const CString& type) { return set.count(type.wstr()) > 0; }

// Every prefix + modifier + "-" + mount of the lists given.
Names Combine(std::initializer_list<const wchar_t*> prefixes, std::initializer_list<const wchar_t*> modifiers,
              std::initializer_list<const wchar_t*> mounts) {
    // For example, Combine({F-NI}, {"", J}, {EX210}) gives F-NI-EX210 and F-NIJ-EX210.
    Names out;
    for (const wchar_t* p : prefixes)
        for (const wchar_t* m : modifiers)
            for (const wchar_t* t : mounts) out.insert(std::wstring(p) + m + L"-" + t);
    return out;
}
// A set union, so a name produced by two parts is kept once.
Names Join(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) out.insert(p.begin(), p.end());
    return out;
}

const Names kTarv = {L"G-TARV", L"G-TARVQV", L"G-TARVU", L"G-TARVUQV"};
const Names kTarvS = {L"G-TARVR", L"G-TARVRQV"};
const Names kVel1 = {L"G-VELT-TK",   L"G-VELTQV-TK",   L"G-VELTAI-TK", L"G-VELTAIQV-TK",
                     L"G-VELD-PW",   L"G-VELDQV-PW",   L"G-VELDOE-PW", L"G-VELDOEQV-PW",
                     L"G-VELTU-TK",  L"G-VELTAIU-TK",  L"G-VELDU-PW",  L"G-VELDOEU-PW"};
const Names kVel2 = {L"G-VELTAIUQV-TK", L"G-VELDUQV-PW", L"G-VELDOEUQV-PW", L"G-VELTUQV-TK"};
const Names kVels1 = {L"G-VELTR-TK", L"G-VELTAIR-TK", L"G-VELDR-PW", L"G-VELDOER-PW"};
const Names kVels2 = {L"G-VELTRQV-TK", L"G-VELTAIRQV-TK", L"G-VELDRQV-PW", L"G-VELDOERQV-PW"};
const Names kPar13 = {L"G-VELPAR1",  L"G-VELPOS1",  L"G-VELPAR3",  L"G-VELPOS3",
                      L"G-VELPARU1", L"G-VELPOSU1", L"G-VELPARU3", L"G-VELPOSU3"};
const Names kPar13S = {L"G-VELPARR1", L"G-VELPOSR1", L"G-VELPARR3", L"G-VELPOSR3"};
const Names kPar8 = {L"G-VELPAR8", L"G-VELPARU8"};
const Names kPos8 = {L"G-VELPOS8", L"G-VELPOSU8"};

const Names kNu = Join({{L"F-NO-TK125", L"F-NO-TK160", L"F-NOQV-TK125", L"F-NOQV-TK160"},
                        Combine({L"F-NU"}, {L"", L"QV", L"J", L"QVJ"},
                                {L"PW70", L"PW140", L"TK70", L"TK140", L"EX70", L"EX140"})});
const Names kNi = Join({Combine({L"F-NI"}, {L"", L"QV", L"J", L"QVJ"},
                                {L"EX70", L"EX140", L"EM70", L"EM140", L"PW70", L"PW140", L"TK70", L"TK140"}),
                        Combine({L"F-NI"}, {L"", L"J"}, {L"EX210", L"EM210", L"PW210", L"TK210"})});

// Series whose main template has a short-body variant: "-IS" or "-IN" in the
// Order takes the insert code off the main name.
const Names kInsertTaken =
    Join({Combine({L"F-NU"}, {L""}, {L"PW70", L"PW140", L"TK70", L"TK140"}),
          Combine({L"F-NU"}, {L"QV", L"J", L"QVJ"}, {L"TK70", L"TK140"}),
          Combine({L"F-NU"}, {L"J"}, {L"PW70", L"PW140"}),
          Combine({L"F-NU"}, {L"", L"QV", L"J", L"QVJ"}, {L"EX70", L"EX140"}),
          Combine({L"F-NI"}, {L"", L"QV"},
                  {L"TK70", L"TK140", L"EX70", L"EX140", L"EM70", L"EM140", L"PW70", L"PW140"}),
          Combine({L"F-NI"}, {L""}, {L"EX210", L"EM210", L"PW210", L"TK210"})});
// Series whose main template has a "-TY" form.
const Names kTyForm = Join({Combine({L"F-NU"}, {L""}, {L"PW70", L"PW140", L"TK70", L"TK140", L"EX70", L"EX140"}),
                            Combine({L"F-NI"}, {L""},
                                    {L"TK70", L"TK140", L"EX70", L"EX140", L"EM70", L"EM140", L"PW70", L"PW140"})});
// The VEL and PAR series with the U modifier.
const Names kUModifier = {L"G-VELTU-TK",    L"G-VELTUQV-TK",   L"G-VELTAIU-TK", L"G-VELTAIUQV-TK",
                          L"G-VELDU-PW",    L"G-VELDUQV-PW",   L"G-VELDOEU-PW", L"G-VELDOEUQV-PW",
                          L"G-VELPARU1",    L"G-VELPOSU1",     L"G-VELPARU3",   L"G-VELPOSU3",
                          L"G-VELPARU8",    L"G-VELPOSU8"};
// Series whose second template is the 210 form.
const Names kSecond210 = {L"F-NI-TK210", L"F-NI-EX210", L"F-NIJ-TK210", L"F-NIJ-EX210",
                          L"F-NI-EM210", L"F-NIJ-EM210", L"F-NIJ-PW210"};

// Option suffixes cut off the Order, in this order.
const wchar_t* const kOptionCuts[] = {L"-CRD", L"-VIT", L"-BCS", L"-HCS", L"-RCS",
                                      L"-BPC", L"-CPC", L"-DPC", L"-TY"};
// Series tails the second template drops, the first found wins.
const wchar_t* const kSecondTails[] = {
    L"QVJ-PW70", L"QV-PW70", L"J-PW70", L"-PW70", L"QVJ-TK70", L"QV-TK70", L"J-TK70", L"-TK70",
    L"QVJ-EM70", L"QV-EM70", L"J-EM70", L"-EM70", L"QVJ-EX70", L"QV-EX70", L"J-EX70", L"-EX70",
    L"J-TK210",  L"J-PW210", L"-PW210", L"J-EX210", L"-EX210", L"J-EM210", L"-EM210", L"-TK210"};

bool Holds(const CString& text, const wchar_t* piece) { return text.Find(piece) >= 0; }
bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// The stroke code of the PAR13 sizes (nullptr: no template for this size).
const wchar_t* Par13Code(double DDD, double& s) {
    struct Row { double size, stroke; const wchar_t* code; };
    static const Row rows[] = {{63, 20, L"ST20"}, {80, 25, L"ST25"}, {100, 30, L"ST30"}, {125, 40, L"ST40"}};
    if (DDD < 51) {
        s = 15;
        return L"ST15";
    }
    for (const Row& r : rows)
        if (Near(DDD, r.size, 0.001)) {
            s = r.stroke;
            return r.code;
        }
    return nullptr;
}

// text less its last k characters (never fewer than none).
CString DropRight(const CString& text, int k) { return text.Left(text.GetLength() - k); }

// The stroke truncated to a whole number, in decimal.
CString WholeStroke(double ST) {
    CString n;
    // trunc drops the fraction, so 37.8 gives "37". A NaN or infinite stroke gives "0". Adding 0.0
    // turns a -0.0 (from ST = -0.4) into 0.0, so "-0" is never printed.
    const double t = std::isfinite(ST) ? std::trunc(ST) + 0.0 : 0.0;
    n.Format(L"%.0f", t);
    return n;
}

// Starts from the main name. "-50" is swapped to "-XX" so that the "-5" removal after a tail hit
// cannot eat it. The longer tails precede their shorter forms, so "QVJ-PW70" is cut before "-PW70"
// can match. Without -IS or -IN in the Order, "-IS" is appended. Otherwise the taken insert is
// appended, which is empty for a series outside kInsertTaken.
CString SecondName(const GvelNames& names, const CString& type, const CString& order) {
    CString n2 = names.main;
    n2.Replace(L"-TY", L"");
    n2.Replace(L"-50", L"-XX");
    for (const wchar_t* tail : kSecondTails)
        if (n2.Replace(tail, L"") > 0) {
            n2.Replace(L"-5", L"");
            break;
        }
    n2.Replace(L"-XX", L"-50");
    if (!Holds(order, L"-IS") && !Holds(order, L"-IN"))
        n2 += L"-IS";
    else
        n2 += names.insert;
    if (Holds(names.main, L"-TY")) n2 += L"-TY";
    if (Holds(order, L"-CRD")) n2 += L"-CRD";
    if (In(kSecond210, type)) n2 += L"-210";
    return n2;
}

}  // namespace

// The sets are tried in row order, and the first set holding the Type decides the line. G-VELPARR8
// and G-VELPOSR8 are single names checked last.
GvelLine GvelLineOf(const CString& type) {
    struct Row { const Names* set; GvelLine line; };
    const Row rows[] = {{&kTarv, GvelLine::Tarv},   {&kTarvS, GvelLine::TarvS},   {&kVel1, GvelLine::Vel1},
                        {&kVel2, GvelLine::Vel2},   {&kVels1, GvelLine::Vels1},   {&kVels2, GvelLine::Vels2},
                        {&kPar13, GvelLine::Par13}, {&kPar13S, GvelLine::Par13S}, {&kPar8, GvelLine::Par8},
                        {&kPos8, GvelLine::Pos8},   {&kNu, GvelLine::Nu},         {&kNi, GvelLine::Ni}};
    for (const Row& r : rows)
        if (In(*r.set, type)) return r.line;
    if (type == CString(L"G-VELPARR8")) return GvelLine::ParR8;
    if (type == CString(L"G-VELPOSR8")) return GvelLine::PosR8;
    return GvelLine::None;
}

CString GvelTwin70(const CString& type) {
    const GvelLine line = GvelLineOf(type);
    // Only a NU or NI series ending in "140" has a twin, for example F-NU-TK140 gives F-NU-TK70.
    // F-NO-TK160 and every 70 or 210 series return empty.
    if ((line != GvelLine::Nu && line != GvelLine::Ni) || type.Right(3) != CString(L"140")) return CString();
    return DropRight(type, 3) + L"70";
}

GvelNames ComposeGvelNames(const CString& type, const CString& order, double DDD, double ST) {
    GvelNames out;
    out.line = GvelLineOf(type);
    // Every early return leaves main empty, and stroke and length keep their defaults of 5 and
    // 150.
    if (out.line == GvelLine::None) return out;

    // The base: the Order without its options.
    CString B = order;
    // Each cut keeps what precedes the option's first occurrence, so anything after it is lost
    // too. An Order "...-VIT-TY" loses "-TY" at the "-VIT" cut.
    for (const wchar_t* option : kOptionCuts) {
        const int at = B.Find(option);
        if (at >= 0) B = B.Left(at);
    }
    const CString P = B.Left(B.Find(L"ST"));  // empty when there is no "ST"
    // Every line but Tarv drops the base's last two characters before its tail is taken.
    CString w = out.line == GvelLine::Tarv ? B : DropRight(B, 2);
    CString R = B;
    // R is the base without the RX codes; the short-form lines take their tails from it.
    for (const wchar_t* cut : {L"-RX2", L"-RXH1", L"-RXH2"}) R.Replace(cut, L"");

    CString N;
    const wchar_t* code = nullptr;
    switch (out.line) {
    case GvelLine::Vel1:
    case GvelLine::Vels1:
        // The prefix P runs up to "ST", then comes the template stroke code, then the last three
        // characters of w. The stroke stays at the default 5.
        N = P + L"ST5" + w.Right(3);
        break;
    case GvelLine::Par13:
        if (!(code = Par13Code(DDD, out.stroke))) return out;
        N = P + code + w.Right(3);
        break;
    case GvelLine::Par8:
        // Under 33 the template is drawn at stroke 5; from 33 up it is drawn at stroke 10.
        out.stroke = DDD < 33 ? 5 : 10;
        N = P + (DDD < 33 ? L"ST5" : L"ST10") + w.Right(3);
        break;
    case GvelLine::Pos8:
    case GvelLine::Vel2:
        out.stroke = 15;
        N = P + L"ST15" + w.Right(3);
        break;
    case GvelLine::Tarv:
        w = DropRight(w, 4);
        out.stroke = type == CString(L"G-TARVUQV") ? 15 : 5;
        // Only G-TARVUQV is drawn at stroke 15; every other Tarv series is drawn at stroke 5.
        N = P + (out.stroke == 15 ? L"ST15" : L"ST5") + w.Right(4) + L"N-" + B.Right(2);
        break;
    case GvelLine::Nu: {
        // The tail from "-Z" (or else "-Y") stays out of the name.
        int at = B.Find(L"-Z");
        if (at < 0) at = B.Find(L"-Y");
        const CString head = at >= 0 ? B.Left(at) : B;
        const CString n = WholeStroke(ST);
        // The last three characters are kept, and the stroke digits before them become "5". With
        // ST = 100, a head ending "ST100-XY" becomes "...ST5-XY".
        N = DropRight(head, n.GetLength() + 3) + L"5" + head.Right(3);
        break;
    }
    case GvelLine::Ni:
        // The ordered stroke digits at the end of the base are swapped for "5". With ST = 40, a
        // base ending "40" ends in "5".
        N = DropRight(B, WholeStroke(ST).GetLength()) + L"5";
        break;
    case GvelLine::Vels2:
        N = P + (DDD < 30 ? L"ST5-C120" : L"ST5-C150") + R.Right(5);
        break;
    case GvelLine::Par13S:
        if (!(code = Par13Code(DDD, out.stroke))) return out;
        N = P + code + L"-C150" + R.Right(5);
        break;
    case GvelLine::ParR8:
        out.stroke = DDD < 33 ? 5 : 10;
        N = P + (DDD < 33 ? L"ST5-C150" : L"ST10-C150") + R.Right(5);
        break;
    case GvelLine::PosR8:
        out.stroke = 15;
        N = P + L"ST15-C150" + R.Right(5);
        break;
    case GvelLine::TarvS:
        N = P + L"ST5-C150" + R.Right(8);
        break;
    case GvelLine::None:
        return out;
    }
    const CString twin = GvelTwin70(type);
    // For a 140 series, every occurrence of the Type in the name becomes its 70 twin, so the 70
    // template is used.
    if (!twin.IsEmpty()) N.Replace(type, twin);

    // The edits, in order.
    if (In(kInsertTaken, type) && (Holds(order, L"-IS") || Holds(order, L"-IN"))) {
        out.insert = N.Right(3);
        N = DropRight(N, 3);
    }
    if (Holds(order, L"-TY") && In(kTyForm, type)) N += L"-TY";
    // "-C150" goes before the last three characters, and "-N" is appended.
    if (out.line == GvelLine::Vels1 || In(kUModifier, type)) N = DropRight(N, 3) + L"-C150" + N.Right(3) + L"-N";
    if (type == CString(L"G-TARVU") || type == CString(L"G-TARVUQV"))
        N = DropRight(N, 8) + L"-C150" + N.Right(8);
    // The short bodies below 30 use the 120 template and carry a nominal length of 120.
    if ((out.line == GvelLine::Vels1 || out.line == GvelLine::Vels2) && DDD < 30) {
        N.Replace(L"-C150", L"-C120");
        out.length = 120;
    }
    // Replace changes every "-F" in the name, not only the first.
    if (out.line == GvelLine::Vels2 || out.line == GvelLine::Par13S || out.line == GvelLine::ParR8 ||
        out.line == GvelLine::PosR8)
        N.Replace(L"-F", L"-N");
    if (out.line == GvelLine::TarvS) N.Replace(L"-F-", L"-N-");
    out.main = N;

    // Only the NU and NI lines get a second name; for the rest it stays empty.
    if (out.line == GvelLine::Nu || out.line == GvelLine::Ni) out.second = SecondName(out, type, order);
    return out;
}
