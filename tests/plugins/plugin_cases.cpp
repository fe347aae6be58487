// One row per plug-in library: its class list, its keys and the calls whose
// answers it promises (the row's own cases beside the ones every library
// shares, which the tests work out from the class list).
#include "plugin_cases.h"

namespace plugin_cases {

namespace {

const std::wstring kUnknown = L"Without this type of program!";

std::wstring NotAvailable(const wchar_t* className) {
    return std::wstring(className) + L" is not available in this version";
}

PluginCase Ostrave() {
    // The two trailing counts are the number of classes and the last class type; they are equal
    // only when the numbering has no gaps.
    PluginCase p{"ostrave", OSTRAVE_LIBRARY, 16, "ostrave.tsv", 19, 19};
    p.namePrefixes = {"CAP_Model"};
    // Index 12 and type 13 name the same class, as types run one above indices when nothing is
    // skipped.
    p.atIndex = {{12, "CAP_ModelDRUMO"}};
    p.byType = {{13, "CAP_ModelDRUMO"}};
    // -1 leaves the alternate keys unchecked for this library.
    p.alternateCount = -1;
    // Each answered case lists attribute names, attribute values and the expected messages, then
    // optional names, values and a list to start from; the text "abc" and the hex "0x0D" both read
    // as unknown class types.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"20"}, {kUnknown}},
        {{L"ClassType"}, {L"99"}, {kUnknown}},
        {{L"ClassType"}, {L"-1"}, {kUnknown}},
        {{L"ClassType"}, {L"abc"}, {kUnknown}},
        {{L"ClassType"}, {L"0x0D"}, {kUnknown}},
        {{L"classtype"}, {L"13"}, {kUnknown}},                      // keys are case-sensitive
        {{L"ClassType", L"ClassType"}, {L"13", L"99"}, {kUnknown}},  // the last one counts
        // The one-piece message has nothing at index 1 of a list already
        // holding an entry.
        {{L"ClassType"}, {L"99"}, {L"earlier"}, Texts{}, Texts{}, {L"earlier"}},
        // Value arrays longer than their name arrays are fine.
        {{L"ClassType"}, {L"99", L"x"}, {kUnknown}, Texts{L"D"}, Texts{L"5", L"6", L"7"}},
    };
    // Names, values, attribute names and attribute values; the test cuts values or attribute
    // values down to their first entry, or drops the values, to make each malformed call.
    p.malformed = {{L"D", L"L"}, {L"5", L"80"}, {L"ClassType", L"ad_ColorR"}, {L"13", L"0"}};
    // Names, values and the names expected back as unused: of these four only l.
    p.unusedKeys = {{L"L", L"l", L"T", L"tt"}, {L"80", L"40", L"20", L"4"}, {L"l"}};
    // The bent bar's eight 0.5 chamfers (top and upright edges) are ones the
    // kernel cannot make; the build names each of them and the bar goes out
    // without them.
    p.knownMessages = {{"DORFE", 8,
                        L"Error in api_kvz_chamfer_edge:api_chamfer_edges: kernel failure (Standard_Failure: "
                        L"There are no suitable edges for chamfer or fillet)"}};
    // For DORFE the catalog test expects this message eight times, once per chamfer, and no other.
    return p;
}

PluginCase Skellan() {
    // Ten classes, types 1 to 10 with no gaps; the same count is given twice.
    PluginCase p{"skellan", SKELLAN_LIBRARY, 17, "skellan.tsv", 10, 10};
    p.namePrefixes = {"CSCU_Model"};
    p.atIndex = {{0, "CSCU_ModelFRASK"}, {9, "CSCU_ModelGUNTEM"}};
    p.byType = {{1, "CSCU_ModelFRASK"},  {2, "CSCU_ModelFOWTA"},  {3, "CSCU_ModelFOWRI"},
                {4, "CSCU_ModelGEMBO"},  {5, "CSCU_ModelFERLAQ"}, {6, "CSCU_ModelFERLUV"},
                {7, "CSCU_ModelFOW"},    {8, "CSCU_ModelFOWKE"},  {9, "CSCU_ModelGIDRO"},
                {10, "CSCU_ModelGUNTEM"}};
    // Every alternate names keys of the class list's records.
    p.alternateCount = 8;
    // Alternate at index 1: control D, short key d, long key dd.
    p.alternates = {{1, "D", "d", "dd"}};
    // These dimensions go into every answered, unknown-type and unbuilt-class call made for this
    // library.
    p.callNames = {L"D", L"L", L"TC", L"M"};
    p.callValues = {L"13", L"40", L"1", L"20"};
    // The fifth case expects an empty Order in the message because none of the everyday names is
    // Order.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"11"}, {kUnknown}},
        {{L"classtype"}, {L"1"}, {kUnknown}},
        // Without an Order the template classes find no file; TC 1 leaves no base.
        {{L"ClassType"}, {L"1"}, {L"The Order \"\" names no template file"}},
        {{L"ClassType", L"ad_righttype"},
         {L"8", L"1"},
         {L"The large slide block needs a length L, a base height above 3 and a base width"}},
        {{L"ClassType", L"ad_ColorR"}, {L"10", L"255"}, {L"The template part -A.stp is not installed"}},
    };
    // ClassType 2 with two names and two values; each cut-down form must throw.
    p.malformed = {{L"D", L"TC"}, {L"5", L"1"}, {L"ClassType", L"ad_righttype"}, {L"2", L"0"}};
    // D and dd are expected to be used while d, ll and zz are not, so the count is 3.
    p.unusedKeys = {{L"D", L"d", L"dd", L"ll", L"SC-B", L"zz"},
                    {L"10", L"6", L"8", L"25", L"3", L"1"},
                    {L"d", L"ll", L"zz"}};
    // Nothing is said: the entry already in the list is all it holds.
    p.built = BuiltCall{{L"Type", L"Order", L"D", L"dd", L"L"},
                        {L"GIDRO", L"GIDRO20-12-25", L"20", L"12", L"25"},
                        {L"ClassType"},
                        {L"9"},
                        L"GIDRO20-12-25_1",
                        false,
                        {L"kept"}};
    // The built GIDRO part must come back as one solid while the list still holds only "kept".
    return p;
}

PluginCase Brondel() {
    // Eighteen classes numbered 1 to 18, so 19 is the first unknown type.
    PluginCase p{"brondel", BRONDEL_LIBRARY, 19, "brondel.tsv", 18, 18};
    p.namePrefixes = {"CSBALR_Model"};
    p.atIndex = {{0, "CSBALR_ModelKEESA"}, {17, "CSBALR_ModelINY_EI"}};
    p.byType = {{1, "CSBALR_ModelKEESA"}, {2, "CSBALR_ModelKETSA"},   {3, "CSBALR_ModelKEKRA"},
                {4, "CSBALR_ModelKEFRA"}, {5, "CSBALR_ModelKEEX"},    {6, "CSBALR_ModelKEES_E"},
                {7, "CSBALR_ModelKEES"},  {8, "CSBALR_ModelKUOR"},    {9, "CSBALR_ModelKEKR"},
                {10, "CSBALR_ModelKBR"},  {11, "CSBALR_ModelKETM"},   {12, "CSBALR_ModelLKSK"},
                {13, "CSBALR_ModelKJEI"}, {14, "CSBALR_ModelJNEK"},   {15, "CSBALR_ModelKEGZ"},
                {16, "CSBALR_ModelKBIL"}, {17, "CSBALR_ModelKEEH"},   {18, "CSBALR_ModelINY_EI"}};
    p.alternateCount = 4;
    // Only the long key dd is checked at index 0; the null control and short key are skipped.
    p.alternates = {{0, nullptr, nullptr, "dd"}};
    p.callNames = {L"Type", L"D", L"L", L"T_", L"AIW"};
    // Type KEES from these values appears in the message of class 18, and D=16 in that of class
    // 16.
    p.callValues = {L"KEES", L"16", L"50", L"10", L"6"};
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"19"}, {kUnknown}},
        {{L"classtype"}, {L"1"}, {kUnknown}},
        {{L"ClassType"}, {L"16"},
         {L"The body D=16 must be wider than the 48 wide cavity and narrower than the 64 wide head: no bushing"}},
        {{L"ClassType"}, {L"18"}, {L"The Type KEES names no hot-runner template: no part"}},
        {{L"ClassType", L"ad_ColorR", L"ad_plan"}, {L"9", L"255", L"1"},
         {L"The sprue diameter P=0 is not above 0: no bushing"}},
    };
    p.malformed = {{L"D", L"BC"}, {L"5", L"1"}, {L"ClassType", L"ad_ColorR"}, {L"1", L"0"}};
    // Three of the six names are expected unused: d, n and W.
    p.unusedKeys = {{L"D", L"d", L"dd", L"n", L"W", L"AHW"},
                    {L"16", L"2", L"9", L"5", L"7", L"5"},
                    {L"d", L"n", L"W"}};
    // The BuiltCall's last two fields are left at their defaults; the colour attributes ask for
    // pure green, and the leaf takes the Order LKSK120-10 with "_1".
    p.built = BuiltCall{{L"Type", L"Order", L"H", L"T_", L"D", L"dd", L"B"},
                        {L"LKSK", L"LKSK120-10", L"120", L"10", L"60", L"9", L"100"},
                        {L"ClassType", L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"},
                        {L"12", L"0", L"255", L"0"},
                        L"LKSK120-10_1"};
    return p;
}

PluginCase Morvath() {
    // Five classes, 1 to 5; alternateCount 0 below makes the test check that there are none.
    PluginCase p{"morvath", MORVATH_LIBRARY, 21, "morvath.tsv", 5, 5};
    p.namePrefixes = {"CPPGB_Model"};
    p.atIndex = {{0, "CPPGB_ModelBHGQ"}, {4, "CPPGB_ModelBHEQO"}};
    p.byType = {{1, "CPPGB_ModelBHGQ"},  {2, "CPPGB_ModelBHGZ"}, {3, "CPPGB_ModelBHEG"},
                {4, "CPPGB_ModelDZHFS"}, {5, "CPPGB_ModelBHEQO"}};
    p.alternateCount = 0;
    p.callNames = {L"D", L"L", L"BIR", L"KC", L"Type"};
    p.callValues = {L"8", L"30", L"0.5", L"0", L"BHGS"};
    // In the last case six alteration codes are passed as names; CC, the sixth, gets its own
    // message after the build's.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"6"}, {kUnknown}},
        {{L"classtype"}, {L"1"}, {kUnknown}},
        {{L"ClassType"}, {L"1"}, {L"Front shape error!"}},
        {{L"ClassType", L"ad_front_type", L"ad_inner_type"}, {L"5", L"1", L"2"},
         {L"Not built: the gate diameter P must be above 0"}},
        // Codes beyond five are reported after the build's message.
        {{L"ClassType"}, {L"2"},
         {L"Front shape error!", L"Alteration CC not made: at most 5 alterations per part"},
         Texts{L"BIR", L"BHR", L"CVC", L"KC", L"WKC", L"CC"},
         Texts{L"1", L"1", L"0.3", L"1", L"1", L"1"}},
    };
    p.malformed = {{L"D", L"BIR"}, {L"5", L"1"}, {L"ClassType", L"ad_front_type"}, {L"1", L"1"}};
    // H and Dx are expected unused; HC, LB and KC are not.
    p.unusedKeys = {{L"H", L"HC", L"LB", L"Dx", L"KC"}, {L"10", L"12", L"3", L"5", L"0"}, {L"H", L"Dx"}};
    // The sixth field, plainRoot, is true here, so InstallRoot is called with false.
    p.built = BuiltCall{{L"Type", L"Order", L"H", L"L", L"P", L"G", L"A", L"K"},
                        {L"BHEQO", L"BHEQO13-40", L"13", L"40", L"1", L"1.2", L"3", L"40"},
                        {L"ClassType", L"ad_inner_type"},
                        {L"5", L"2"},
                        L"BHEQO13-40_1",
                        true};
    return p;
}

PluginCase Quorrin() {
    // Forty-two classes, and 43 is the first unknown type.
    PluginCase p{"quorrin", QUORRIN_LIBRARY, 24, "quorrin.tsv", 42, 42};
    p.namePrefixes = {"ELC_Model"};
    p.atIndex = {{0, "ELC_ModelWIRA"}, {41, "ELC_ModelWEPPO"}};
    p.byType = {{1, "ELC_ModelWIRA"},    {6, "ELC_ModelWISDO"},  {13, "ELC_ModelXRUTHA"},
                {19, "ELC_ModelWOPLIF"}, {21, "ELC_ModelWABO"},  {23, "ELC_ModelWAWEND"},
                {33, "ELC_ModelWACKE"},  {39, "ELC_ModelXODAL"}, {41, "ELC_ModelXRUTEX"},
                {42, "ELC_ModelWEPPO"}};
    p.alternateCount = 1;
    // One alternate at index 0, with control D2, short key d2 and long key dd2.
    p.alternates = {{0, "D2", "d2", "dd2"}};
    p.callNames = {L"D", L"L", L"SOF", L"LC"};
    p.callValues = {L"12", L"100", L"30", L"150"};
    // Messages 13 and 41 carry the class name and the head sizes read from the call, H=0 for both.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"43"}, {kUnknown}},
        {{L"classtype"}, {L"1"}, {kUnknown}},
        // A headed pin without its head: refused, saying why.
        {{L"ClassType"}, {L"13"}, {L"ELC_ModelXRUTHA: the head needs a diameter H and a length (H=0, T=0)"}},
        {{L"ClassType"}, {L"41"}, {L"ELC_ModelXRUTEX: the head needs a diameter H and a length (H=0, T=8)"}},
        // A template part whose Type names no template.
        {{L"ClassType", L"ad_ColorR"}, {L"39", L"255"}, {L"ELC_ModelXODAL: the Type \"\" names no template"}},
    };
    p.malformed = {{L"D", L"MC"}, {L"5", L"1"}, {L"ClassType", L"ad_ColorR"}, {L"1", L"0"}};
    // SOF and D2 are in the everyday call too; only d2 and zz are expected unused.
    p.unusedKeys = {{L"D2", L"d2", L"dd2", L"zz", L"SOF"}, {L"12", L"5", L"9", L"1", L"30"}, {L"d2", L"zz"}};
    // The 0.5 chamfer asked for at the end step is as high as the step itself:
    // the kernel cannot make it, and says so.
    p.knownMessages = {{"WISKE", 1, L"Error in api_kvz_chamfer_edge:api_chamfer_edges: the chamfer could not be made"}};
    return p;
}

PluginCase Tessaly() {
    // Forty-four classes under two name prefixes; byType checks one name in lower case exactly as
    // the library spells it.
    PluginCase p{"tessaly", TESSALY_LIBRARY, 25, "tessaly.tsv", 44, 44};
    p.namePrefixes = {"MOC_Model", "CMOC_Model"};
    p.atIndex = {{0, "MOC_ModelGESK"}, {39, "CMOC_ModelGVELTTK"}};
    p.byType = {{25, "MOC_ModelGAZEZ"}, {38, "MOC_Modelxodal"}, {44, "CMOC_ModelF_NUJA_TK70"}};
    // No alternate check for this library.
    p.alternateCount = -1;
    p.callNames = {L"D", L"L", L"SC", L"LC"};
    p.callValues = {L"13", L"40", L"1", L"30"};
    // Classes 42 and 44 refuse the everyday dimensions and name the series they expected.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"45"}, {kUnknown}},
        {{L"classtype"}, {L"1"}, {kUnknown}},
        {{L"ClassType"}, {L"42"}, {L"Cannot build : not a part number of FLQ4710"}},
        {{L"ClassType"}, {L"44"}, {L"Cannot build : not a series of F_NUJA_TK70"}},
    };
    p.malformed = {{L"D", L"MC"}, {L"5", L"1"}, {L"ClassType", L"ad_ColorR"}, {L"1", L"0"}};
    // m and n are expected unused out of five names.
    p.unusedKeys = {{L"M", L"m", L"mm", L"n", L"CS"}, {L"1", L"2", L"9", L"5", L"201"}, {L"m", L"n"}};
    return p;
}

PluginCase Halvik() {
    // The trailing {6} is the gap: 30 classes numbered 1 to 31 without 6, so 6 is answered as
    // unknown.
    PluginCase p{"halvik", HALVIK_LIBRARY, 28, "halvik.tsv", 30, 31, {6}};
    p.namePrefixes = {"HC_Model", "CHC_Model"};
    p.atIndex = {{0, "HC_ModelGRGI"}, {29, "CHC_ModelREI"}};
    p.byType = {{1, "HC_ModelGRGI"},    {2, "HC_ModelRGIE"},    {5, "HC_ModelRIR"},
                {7, "HC_ModelFRZ"},     {12, "HC_ModelFTN"},    {13, "CHC_ModelKGIJ"},
                {18, "CHC_ModelRUGIO"}, {27, "CHC_ModelRJGIM"}, {28, "CHC_ModelTINK"},
                {30, "CHC_ModelKKRF"},  {31, "CHC_ModelREI"}};
    p.alternateCount = 0;
    // The everyday Type RUGIO is what class 5's message names.
    p.callNames = {L"D", L"L", L"M4", L"Type", L"Order"};
    p.callValues = {L"10", L"100", L"1", L"RUGIO", L"RUGIO10-100"};
    // The case with "earlier" uses the gap 6: the unknown-class reply is not added to a list that
    // already holds an entry.
    p.answered = {
        {{}, {}, {kUnknown}},
        {{L"ClassType"}, {L"0"}, {kUnknown}},
        {{L"ClassType"}, {L"6"}, {kUnknown}},
        {{L"ClassType"}, {L"32"}, {kUnknown}},
        {{L"classtype"}, {L"2"}, {kUnknown}},
        {{L"ClassType"}, {L"4"}, {L"No GKW for D=10: the sizes are 1, 1.6, 2.3, 3.2 and 4.8"}},
        {{L"ClassType", L"ad_ColorR"}, {L"5", L"255"},
         {L"No ring heater of type RUGIO: the types are R-IR, G-R-IR and G-FIRE"}},
        // A host passing a list that already holds an entry receives the
        // pieces from that index on: the single piece is not repeated.
        {{L"ClassType"}, {L"6"}, {L"earlier"}, Texts{}, Texts{}, {L"earlier"}},
    };
    p.malformed = {{L"D", L"M4"}, {L"5", L"1"}, {L"ClassType", L"ad_ColorR"}, {L"2", L"0"}};
    p.unusedKeys = {{L"d", L"dd", L"M4", L"W"}, {L"5", L"6", L"1", L"3"}, {L"d", L"W"}};
    // TINK5-30 for class 28 must come back as one solid named TINK5-30_1.
    p.built = BuiltCall{{L"Type", L"Order", L"No", L"L"},
                        {L"TINK", L"TINK5-30", L"5", L"30"},
                        {L"ClassType"},
                        {L"28"},
                        L"TINK5-30_1"};
    return p;
}

}  // namespace

// The rows are built once, on the first call, and kept in this fixed order for every later call.
const std::vector<PluginCase>& AllPlugins() {
    static const std::vector<PluginCase> all = {Ostrave(), Skellan(), Brondel(), Morvath(),
                                                Quorrin(), Tessaly(), Halvik()};
    return all;
}

}  // namespace plugin_cases
