// Template parts with one file per size: FIRA, FIRAM, GIBU, GIBUR. One size
// of the record picks the file (a size without a file builds nothing and
// says so); the part number stands on a side face.
#include "TessalySeries.h"

// The template stem of one value of the size.
struct MOC_SizeFile {
    double value;
    const wchar_t* stem;
};

struct MOC_SizedTemplate {
    const wchar_t* series;
    const wchar_t* sizeKey;
    double ModelParam::*size;
    MOC_SizeFile files[2];
    bool merged;  // imported as one body
    // Where the part number stands; null: not engraved.
    MOC_SideText (*partNumber)(const ModelParam& p);
};

namespace {

// clang-format off
const MOC_SizedTemplate kSizedTemplates[] = {
    // Part number on the side y = -T, centred 15 below the top.
    {L"FIRA", L"A", &ModelParam::A, {{63, L"Cv_FIRA1"}, {100, L"Cv_FIRA2"}}, false,
     [](const ModelParam& p) { return MOC_SideText{0.6 * p.L, 15, SPAvector(0, -p.T, -15)}; }},
    {L"FIRAM", L"A", &ModelParam::A, {{36, L"Cv_FIRAM1"}, {52, L"Cv_FIRAM2"}}, false,
     [](const ModelParam& p) { return MOC_SideText{0.45 * p.L, 15, SPAvector(0, -p.T, -15)}; }},
    {L"GIBU", L"H", &ModelParam::H, {{11.7, L"Cv_GIBU1"}, {14.6, L"Cv_GIBU2"}}, false, nullptr},
    // Merged into one body; part number on the side y = -W/2, centred at half the height H.
    {L"GIBUR", L"A", &ModelParam::A, {{38, L"Cv_GIBUR1"}, {46.5, L"Cv_GIBUR2"}}, true,
     [](const ModelParam& p) { return MOC_SideText{0.6 * p.A1, p.H / 2, SPAvector(0, -p.W / 2, p.H / 2)}; }},
};
// clang-format on
enum { kFIRA, kFIRAM, kGIBU, kGIBUR };

}  // namespace

void MOC_ModelFIRA::Build(asm_model*& out) { BuildSizedTemplate(out, kSizedTemplates[kFIRA]); }
void MOC_ModelFIRAM::Build(asm_model*& out) { BuildSizedTemplate(out, kSizedTemplates[kFIRAM]); }
void MOC_ModelGIBU::Build(asm_model*& out) { BuildSizedTemplate(out, kSizedTemplates[kGIBU]); }
void MOC_ModelGIBUR::Build(asm_model*& out) { BuildSizedTemplate(out, kSizedTemplates[kGIBUR]); }

void MOC_Model::BuildSizedTemplate(asm_model*& out, const MOC_SizedTemplate& part) {
    const ModelParam& p = m_ModelParam;
    const double size = p.*part.size;
    CString stem, sizes;
    for (const MOC_SizeFile& f : part.files)
        if (size == f.value) stem = f.stem;
    sizes.Format(L"%s=%.10g", part.sizeKey, size);
    if (!part.partNumber) {
        BuildTemplatePart(out, part.series, sizes, stem, part.merged, nullptr);
        return;
    }
    const MOC_SideText text = part.partNumber(p);
    BuildTemplatePart(out, part.series, sizes, stem, part.merged, &text);
}
