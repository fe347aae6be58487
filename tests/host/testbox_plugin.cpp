// A small plug-in for the host's tests: boxes from X, Y, Z, and the answers a
// host must handle (two bodies, a model without bodies, a build that throws,
// the install root and engraving switch it was given, a box with an error
// message or with a notice, a build that crashes, one that never ends and one
// that takes all the memory it can get).
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>
#include <memory>
#include <stdexcept>

#include "API_Support.h"
#include "EntityRef.h"
#include "EntryPoint.h"
#include "ModelColour.h"
#include "PluginInfo.h"

namespace {

// BoxParam carries everything one build reads or reports. ClassType picks the case in DispatchBox,
// the three colour fields colour the bodies built from X, Y and Z, and DispatchBox fills in OutPos
// and Message.
struct BoxParam {
    int ClassType = 0;
    double ad_ColorR = 0, ad_ColorG = 0, ad_ColorB = 0;
    double X = 0, Y = 0, Z = 0, ZZ = 0, L = 0, l = 0;
    double OutPos[3] = {0, 0, 0};
    CString Type, Order, Message;
};

void ReadBoxKeys(ParamMap& m, BoxParam& r) {
    // A ZZ above zero replaces Z, and Z is then marked unused, which is the pair declared in
    // kBoxOverrides. For example, Z=30 and ZZ=40 give a box 40 high.
    r.X = m[L"X"]; r.Y = m[L"Y"]; r.Z = m[L"Z"]; r.ZZ = m[L"ZZ"]; r.L = m[L"L"];
    if (r.ZZ > 0) {
        r.Z = r.ZZ;
        m.MarkUnused(L"Z");
    }
    // The mark is read as text.
    if (m.Contains(L"Mark")) m.Get(L"Mark");
    // L picks which of the alternates in kBoxAlternates is read. L=0 reads l, and L=5 reads ll, so
    // only one of the two ever lands in r.l.
    if (r.L < 0.1) {
        r.l = m[L"l"];
    } else {
        r.l = m[L"ll"];
    }
}

// Attributes are accepted and dropped, so no attribute the host sends changes the box.
void IgnoreAttribute(const CString&, const CString&, BoxParam&) {}

class BoxModel : public CAPI_Support {
public:
    explicit BoxModel(const BoxParam& r) : r_(r) {}
    void Build(asm_model*& out) {
        ENTITY_LIST bodies;
        // Class 2 builds two bodies and class 3 builds none. Every other class that reaches Build
        // builds one, and that includes 6, 7 and 9.
        const int count = r_.ClassType == 2 ? 2 : (r_.ClassType == 3 ? 0 : 1);
        // Classes 6 and 7 only append text ending in ';' and still build their box. The host sees
        // a body and a message together.
        if (r_.ClassType == 6)
            m_strMessage += L"Error in api_kvz_solid_cylinder:base radius must be greater than zero;";
        if (r_.ClassType == 7) m_strMessage += L"SC<--->BOX;";
        for (int k = 0; k < count; ++k) {
            BODY* box = nullptr;
            // Each further box starts X+10 along x. With X=10 the second box spans 20..30 and
            // leaves a gap of 10.
            const double x0 = k * (r_.X + 10);
            api_solid_block(SPAposition(x0, 0, 0), SPAposition(x0 + r_.X, r_.Y, r_.Z), box);
            bodies.add(AsEntity(box));
        }
        // The sent colour goes on every body built so far. AddColouredBoxes runs after this, so
        // its red and blue boxes do not take the sent colour.
        const rgb_color colour = ColourFromAttributes(r_.ad_ColorR, r_.ad_ColorG, r_.ad_ColorB);
        SetEntitiesColor(bodies, colour);
        if (r_.ClassType == 9) AddColouredBoxes(bodies);
        // Order names the assembly. For class 3 the body list is empty, and the assembly is still
        // made before the 'nothing built;' note.
        MakeAssembly(out, bodies, r_.Order);
        if (!count) m_strMessage += L"nothing built;";
    }

private:
    // A red and a blue box beside the first, each its own body.
    void AddColouredBoxes(ENTITY_LIST& bodies) {
        // Colour components run from 0 to 1: red first, then blue.
        const rgb_color colours[] = {{1, 0, 0}, {0, 0, 1}};
        for (int k = 0; k < 2; ++k) {
            BODY* box = nullptr;
            // The offset is (k+1) so these boxes follow the first one. With X=10 the red box spans
            // 20..30 and the blue one 40..50.
            const double x0 = (k + 1) * (r_.X + 10);
            api_solid_block(SPAposition(x0, 0, 0), SPAposition(x0 + r_.X, r_.Y, r_.Z), box);
            // The colour is set through a one-element list so that only this box gets it. Adding
            // the box to bodies afterwards then keeps it in the assembly.
            ENTITY_LIST one;
            one.add(AsEntity(box));
            SetEntitiesColor(one, colours[k]);
            bodies.add(AsEntity(box));
        }
    }
    BoxParam r_;
};

void DispatchBox(asm_model*& out, BoxParam& r) {
    // out is cleared first. Cases that build nothing (4, 5, 8, 10 to 12 and unknown classes)
    // therefore leave the model null, including when case 4 throws.
    out = nullptr;
    switch (r.ClassType) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 9: {
        BoxModel m(r);
        m.Build(out);
        // The fixed position 1, 2, 3 is set for every class that builds, whatever the boxes' size.
        r.OutPos[0] = 1; r.OutPos[1] = 2; r.OutPos[2] = 3;
        r.Message = m.m_strMessage;
        break;
    }
    case 4:
        // The exception leaves DispatchBox with out already null and Message unchanged.
        throw std::runtime_error("the box fell over");
    case 5: {
        // The reply reads '(unset)' when the variable is absent. The viewer test's Kelvara helper
        // sets this variable to the sample root.
        const char* root = std::getenv("Corvane_Path_TRV");
        r.Message = CString(L"root=") + CString(root ? root : "(unset)") + L";";
        break;
    }
    case 8: {
        CAPI_Support s;
        // Only a return of exactly 1 counts as engraving. Any other value reports 'not engraved;'.
        r.Message = s.IsPartNumberOn() == 1 ? L"engraved;" : L"not engraved;";
        break;
    }
    case 10:
        // The break is reached only if a handler for SIGSEGV returns.
        std::raise(SIGSEGV);
        break;
    case 11:
        // The loop has no exit, so no break is needed before the next case.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    case 12: {
        // Asks for up to 16 GB in pieces of 64 MB, none of it touched.
        std::vector<std::unique_ptr<char[]>> taken;
        // 64 << 20 is 67,108,864 bytes. If new throws std::bad_alloc part way through, the vector
        // frees the pieces it already holds as the exception leaves.
        for (int k = 0; k < 256; ++k) taken.emplace_back(new char[64 << 20]);
        r.Message = L"all the memory asked for came;";
        break;
    }
    default:
        // Any ClassType not listed above builds nothing and only sets this message.
        r.Message = L"Without this type of program!;";
    }
}

// The numbers here are the ClassType values that DispatchBox switches on, one entry per case.
const kelvara_class_info kBoxClasses[] = {
    {1, "CBox_ModelONE", "one box X by Y by Z"},
    {2, "CBox_ModelTWO", "two boxes side by side"},
    {3, "CBox_ModelNONE", "a model without bodies"},
    {4, "CBox_ModelTHROW", "a build that throws"},
    {5, "CBox_ModelROOT", "reports the install root"},
    {6, "CBox_ModelERROR", "one box and an error message"},
    {7, "CBox_ModelNOTICE", "one box and a notice"},
    {8, "CBox_ModelENGRAVE", "reports whether it would engrave"},
    {9, "CBox_ModelCOLOURS", "three boxes in a row: the colour sent, red, blue"},
    {10, "CBox_ModelCRASH", "a build that crashes"},
    {11, "CBox_ModelHANG", "a build that never ends"},
    {12, "CBox_ModelGREEDY", "a build that takes all the memory it can"},
};
// L chooses between l and ll, as ReadBoxKeys does.
const kelvara_alternate_key kBoxAlternates[] = {{"L", "l", "ll"}};
// Mark is read as text rather than as a number, matching the m.Get call in ReadBoxKeys.
const char* const kBoxTextKeys[] = {"Mark"};
const char* const kBoxAttributeKeys[] = {"ad_lid"};
const kelvara_key_override kBoxOverrides[] = {{"Z", "ZZ"}};

// The function appends the names of sent keys that ReadBoxKeys leaves unread and returns how many
// there are. Any exception from the check gives -1 and adds nothing.
int BoxUnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    try {
        const auto keys = UnusedSentKeys<BoxParam>(*names, *values, ReadBoxKeys);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

// The exported entry point passes the key reader, the attribute handler and the dispatcher to
// RunEntryPoint, which does the rest.
KELVARA_EXPORT void CreateACISMold99_JAP(CStringArray& names, CStringArray& values,
                                         asm_model*& model, SPAposition& pos,
                                         CStringArray& attrNames, CStringArray& attrValues,
                                         CStringArray& outList) {
    RunEntryPoint<BoxParam>(names, values, model, pos, attrNames, attrValues, outList,
                            ReadBoxKeys, IgnoreAttribute, DispatchBox);
}

// extern "C" keeps the symbol name unmangled, so it can be looked up by its plain name.
extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
// Each literal 1 is the length of the one-element array that follows it, while the class count
// comes from KELVARA_COUNT_OF.
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION, "testbox", 99, KELVARA_COUNT_OF(kBoxClasses), kBoxClasses,
    1, kBoxAlternates, BoxUnusedKeys, 1, kBoxTextKeys, 1, kBoxAttributeKeys, 1, kBoxOverrides,
};
