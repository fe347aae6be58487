// ModelBase<Record>: what every plug-in's model base shares, between the
// geometry helpers (CAPI_Support) and the named model base of a plug-in
// (CAP_Model, CSBALR_Model, ...): the working copy of the record, the build
// run, one ending for a build, the colour and the refusal of a part.
#pragma once

#include <initializer_list>
#include <memory>

#include "API_Support.h"
#include "ModelColour.h"

template <class Record>
class ModelBase : public CAPI_Support {
public:
    using RecordType = Record;

    ModelBase() = default;
    virtual ~ModelBase() = default;

    Record m_ModelParam;  // working copy of the record
    CString m_strTemp;    // scratch text

    // The whole build of the model; a plug-in that refuses records before
    // building (its dimension rules) overrides this and calls Build.
    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& /*out*/) {
        m_strMessage += L"Draw Model!";
        m_strMessage += L";";
    }

protected:
    // ---------------------------------------------------------- the Type text
    // Series are told apart by their Type text in two ways: the whole text is
    // one of the codes, or the text holds a code somewhere.
    bool TypeIsOneOf(std::initializer_list<const wchar_t*> codes) const {
        for (const wchar_t* c : codes)
            if (m_ModelParam.Type == CString(c)) return true;
        return false;
    }
    bool TypeContains(const wchar_t* code) const { return m_ModelParam.Type.Find(code) >= 0; }
    // The text holds the marker after its first character (a marker that is
    // also the series' first letter does not count there).
    bool TypeContainsAfterFirst(const wchar_t* marker) const {
        return m_ModelParam.Type.Find(marker, 1) >= 0;
    }

    // ---------------------------------------------------------- endings
    // Colour from the record (0..255 per channel, /255, clamped).
    rgb_color RecordColour() const {
        return ColourFromAttributes(m_ModelParam.ad_ColorR, m_ModelParam.ad_ColorG,
                                    m_ModelParam.ad_ColorB);
    }
    // The common ending of a build: colour every body and hand them out as an
    // assembly named after the Order.
    void FinishBuild(asm_model*& out, ENTITY_LIST& bodies) {
        SetEntitiesColor(bodies, RecordColour());
        MakeAssembly(out, bodies, m_ModelParam.Order);
    }
    // A part its dimensions cannot make: says why, hands out no model.
    void Refuse(asm_model*& out, const CString& why) {
        m_strMessage += why;
        m_strMessage += L";";
        out = nullptr;
    }
    // Ends a build whose transaction was rolled back: the kernel's reason in
    // the message and no model. False when the build went through.
    bool Failed(asm_model*& out, const outcome& result) {
        if (result.ok()) return false;
        AppendError(result, "Build");
        out = nullptr;
        return true;
    }
};
