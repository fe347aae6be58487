// Machining of one ordered alteration code into a gate bushing.
#include <vector>

#include "PPGB_Model.h"

namespace {

// Width of the wrench flats from the head face.
constexpr double kFlatLength = 7;
// Half-size of the tools, well beyond any bushing.
constexpr double kReach = 50;
// The flat lies on the diameter of the stage behind the head, so a tool
// ending exactly there would only touch that stage along a line, which the
// Boolean cannot make a closed body of. The tool reaches this far into the
// stage instead and shaves a strip 2·sqrt(2·q·0.001) wide off it (0.11 mm
// on a 3 mm stage), far inside any fit.
constexpr double kFlatOverlap = 0.001;

}  // namespace

outcome CPPGB_Model::CutAlteration(BODY*& body) {
    const ModelParam& p = m_ModelParam;
    const CString& code = m_strAlteration;
    if (!body) return outcome();
    // Where the front starts: the head's end face.
    const bool frontAtLMinusB = EndsWith2A(p.Type);
    API_BEGIN
        if (code == CString(L"KC") || code == CString(L"WKC")) {
            // Flat at y = -q (and at y = +q for WKC) over x from 0 to 7.
            const double q = (p.ClassType == 2 ? p.D2 : p.D) / 2 - kFlatOverlap;
            std::vector<double> offsets{-q - kReach};
            if (code == CString(L"WKC")) offsets.push_back(q);
            for (double dy : offsets) {
                BODY* block = nullptr;
                check_outcome(api_solid_block(SPAposition(0, 0, -kReach),
                                              SPAposition(kFlatLength, kReach, kReach), block));
                check_outcome(api_transform_entity(block, translate_transf(SPAvector(0, dy, 0))));
                check_outcome(api_subtract(block, body));
            }
        } else if (code == CString(L"CC") || code == CString(L"CVC")) {
            double x0 = p.L - p.B;
            double size, r;
            if (code == CString(L"CC")) {
                if (!frontAtLMinusB && !IsStraightGateSeries(p.Type)) x0 -= p.C;
                size = HeadChamferSize(p.D);
                r = (p.ClassType == 1 ? p.H : p.D2) / 2;
            } else {
                if (!frontAtLMinusB) x0 -= p.C;
                size = p.CVC;
                r = p.H / 2;
            }
            // The circular edge at x0, radius r, picked by a ray from the origin.
            EDGE* edge = nullptr;
            check_outcome(api_kvz_pick_edge(body, SPAposition(0, 0, 0), SPAvector(x0, 0, r), edge));
            check_outcome(api_kvz_chamfer_edge(edge, size, -1));
        } else if (code == CString(L"BIR") || code == CString(L"BHR")) {
            // Half-round notch across the tip end, along z (BIR) or y (BHR).
            const bool alongZ = code == CString(L"BIR");
            const double radius = alongZ ? p.BIR : p.BHR;
            if (radius > 0) {
                const SPAvector half = alongZ ? SPAvector(0, 0, kReach) : SPAvector(0, kReach, 0);
                const SPAposition tipEnd(p.L, 0, 0);
                BODY* bar = nullptr;
                check_outcome(api_kvz_solid_cylinder(bar, tipEnd - half, tipEnd + half, radius));
                check_outcome(api_subtract(bar, body));
            }
        }
        // Any other code machines nothing.
    API_END
    return result;
}
