// The steps of the parts read from a template file of the installation:
// imported, given their alterations and marked with the part number on a side
// face.
#include "EntityRef.h"
#include "InstallPaths.h"
#include "MOC_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

// Each refusal passes its message to Refuse with out and returns false, and callers stop there. An
// empty stem is checked before the installation, so an unknown size never reaches the file lookup.
bool MOC_Model::TemplateAvailable(asm_model*& out, const wchar_t* series, const CString& sizes,
                                  const CString& stem) {
    if (stem.IsEmpty()) {
        Refuse(out, CString(L"Cannot build ") + series + L": no template for " + sizes);
        return false;
    }
    // An empty path from TemplatePath means no file for stem in the Tessaly template folder.
    if (TemplatePath(template_folder::Tessaly, stem).IsEmpty()) {
        Refuse(out, CString(L"Cannot build ") + series + L": the template " + stem +
                        L" is not installed");
        return false;
    }
    return true;
}

void MOC_Model::BuildTemplatePart(asm_model*& out, const wchar_t* series, const CString& sizes,
                                  const CString& stem, bool merged, const MOC_SideText* text) {
    // On a refusal, out is left as Refuse set it, and nothing is imported.
    if (!TemplateAvailable(out, series, sizes, stem)) return;

    ENTITY_LIST bodies;
    API_BEGIN
        if (merged) {
            BODY* body = nullptr;
            // merged reads the template as one body; otherwise every body of the file goes into
            // bodies.
            ImportMerged(stem, body);
            if (body) bodies.add(AsEntity(body));
        } else {
            ImportList(stem, bodies);
        }
        ENTITY* firstEntity = nullptr;
        // Only the entity GetNthEntity returns for 1 gets the alterations and the part number; the
        // other bodies stay as imported. With an empty list, first is null.
        GetNthEntity(1, bodies, firstEntity);
        BODY* first = firstEntity ? AsBody(firstEntity) : nullptr;
        // A template part has no shank for wrench flats.
        CutAlterations(first, false);

        // Engraving needs a placement, a first body and IsPartNumberOn() returning exactly 1.
        if (text && first && IsPartNumberOn() == 1) {
            BODY* letters = nullptr;
            api_kvz_engrave_plate(letters, m_ModelParam.Order, text->maxWidth, text->g, 0.1, 0.7, 0);
            if (letters) {
                api_kvz_rotate_orig_axis(AsEntity(letters), SPAposition(0, 0, 0),
                                         SPAvector(-1, 0, 0), kPi / 2);
                api_transform_entity(AsEntity(letters), translate_transf(text->at));
            }
            // CutText is reached even when the engraving gave no letters.
            CutText(letters, first);
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
