// Series RUGIO, RUGIE and RUGIM: the family's table of lead end files.
// Standard files come in four diameter bands (up to 8, 10, 12, above; RUGIE
// has none above 12) for each lead kind; the G- variants have their own
// bands, and some G- types one file per diameter band whatever the lead kind.
#include "HC_ModelRUGI.h"

struct RebuiltSheathFiles {
    // A type whose files go by the band of D alone: prefix + (band + 1), the
    // last band open.
    struct PlainBand {
        const wchar_t* type;
        const wchar_t* prefix;
        double limits[2];
        int count;
    };

    // These two types: gPrefix by the bands up to gLimits and above, and the
    // lead kind.
    const wchar_t* gTypes[2];
    const wchar_t* gPrefix;
    double gLimits[3];
    int gCount;
    // Types numbered by the band of D alone.
    PlainBand plain[2];
    int plainCount;
    // Every other type.
    LeadEndFiles standard;
};

namespace {

// Series: RUGIO, RUGIE, RUGIM.
const RebuiltSheathFiles kRebuiltSheathFiles[] = {
    {{L"G-RUGIO", L"G-RZUGIO"}, L"Cv_G-RUGIO", {8, 12}, 2,
     {{L"G-RFKUGIO", L"Cv_G-RFKUGIO", {8.1}, 1}, {L"G-RGIU", L"Cv_G-RGIU", {8.1}, 1}}, 2,
     {L"Cv_RUGIO", true}},
    {{L"G-RUGIE", L"G-RZUGIE"}, L"Cv_G-RUGIE", {6.6, 8.1, 12.1}, 3,
     {{L"G-RFKUGIE", L"Cv_G-RFKUGIE", {6.1, 8.1}, 2}}, 1,
     {L"Cv_RUGIE", false}},
    {{L"G-RUGIM", L"G-RZUGIM"}, L"Cv_G-RUGIM", {8, 12}, 2,
     {{L"G-RFKUGIM", L"Cv_G-RFKUGIM", {8.1}, 1}}, 1,
     {L"Cv_RUGIM", true}},
};

}  // namespace

CString HC_RebuiltSheathHeater::Stem() const {
    const RebuiltSheathFiles& f = m_files;
    if (TypeIsOneOf({f.gTypes[0], f.gTypes[1]})) return BandStem(f.gPrefix, f.gLimits, f.gCount, true);
    for (int i = 0; i < f.plainCount; ++i) {
        const RebuiltSheathFiles::PlainBand& plain = f.plain[i];
        if (TypeIsOneOf({plain.type}))
            return Numbered(plain.prefix, Band(m_ModelParam.D, plain.limits, plain.count, true) + 1);
    }
    return BandStem(f.standard.prefix, {8, 10, 12}, f.standard.openTop);
}

CHC_ModelRUGIO::CHC_ModelRUGIO() : HC_RebuiltSheathHeater(kRebuiltSheathFiles[0]) {}
CHC_ModelRUGIE::CHC_ModelRUGIE() : HC_RebuiltSheathHeater(kRebuiltSheathFiles[1]) {}
CHC_ModelRUGIM::CHC_ModelRUGIM() : HC_RebuiltSheathHeater(kRebuiltSheathFiles[2]) {}
