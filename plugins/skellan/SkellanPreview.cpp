// The developer hooks: localShow and ReadDataFromInterface both read
// "C:\ACIS\ACIS_Test\Skellan.txt"; localShow writes the empty preview scene.
#include "SkellanPreview.h"

#include "PreviewFile.h"

namespace {

using Key = TestFileKey<ModelParam>;
// The colours as numbers, "ms_" with each dimension key of the intake, "ms_add_"
// with each alteration key (the field that key feeds).
const Key kKeys[] = {
    {L"ad_ColorR", &ModelParam::ad_ColorR}, {L"ad_ColorG", &ModelParam::ad_ColorG},
    {L"ad_ColorB", &ModelParam::ad_ColorB},
    {L"ms_A", &ModelParam::A}, {L"ms_B", &ModelParam::B}, {L"ms_C", &ModelParam::C},
    {L"ms_D", &ModelParam::D}, {L"ms_D1", &ModelParam::D1}, {L"ms_E", &ModelParam::E},
    {L"ms_F", &ModelParam::F}, {L"ms_H", &ModelParam::H}, {L"ms_L", &ModelParam::L},
    {L"ms_M", &ModelParam::M}, {L"ms_P", &ModelParam::P}, {L"ms_S", &ModelParam::S},
    {L"ms_V", &ModelParam::V}, {L"ms_W", &ModelParam::W}, {L"ms_Y", &ModelParam::Y},
    {L"ms_dd", &ModelParam::dd}, {L"ms_l", &ModelParam::l}, {L"ms_T", &ModelParam::T},
    {L"ms_No", &ModelParam::No}, {L"ms_N", &ModelParam::N}, {L"ms_Angle", &ModelParam::Angle},
    {L"ms_a", &ModelParam::a}, {L"ms_N1", &ModelParam::N1}, {L"ms_h", &ModelParam::h},
    {L"ms_h1", &ModelParam::h1}, {L"ms_GL", &ModelParam::GL}, {L"ms_GL1", &ModelParam::GL1},
    {L"ms_GL2", &ModelParam::GL2}, {L"ms_GL3", &ModelParam::GL3}, {L"ms_GH", &ModelParam::GH},
    {L"ms_GH1", &ModelParam::GH1}, {L"ms_GH2", &ModelParam::GH2}, {L"ms_GH3", &ModelParam::GH3},
    {L"ms_GH4", &ModelParam::GH4}, {L"ms_GH5", &ModelParam::GH5}, {L"ms_GH6", &ModelParam::GH6},
    {L"ms_L1", &ModelParam::L1}, {L"ms_Z", &ModelParam::Z}, {L"ms_Q", &ModelParam::Q},
    {L"ms_K", &ModelParam::K}, {L"ms_G", &ModelParam::G}, {L"ms_tt", &ModelParam::tt},
    {L"ms_add_SC-B", &ModelParam::SCB_alt}, {L"ms_add_H", &ModelParam::H_alt},
    {L"ms_add_SCW-B", &ModelParam::SCB_alt}, {L"ms_add_K", &ModelParam::K_alt},
    {L"ms_add_TC", &ModelParam::TC}, {L"ms_add_HC", &ModelParam::HC},
    {L"ms_add_ZC", &ModelParam::ZC}, {L"ms_add_J", &ModelParam::J},
    {L"ms_add_Q", &ModelParam::Q_alt}, {L"ms_add_XA", &ModelParam::XA},
    {L"ms_add_XB", &ModelParam::XB}, {L"ms_add_BP", &ModelParam::BP},
    {L"ms_add_VC", &ModelParam::VC}, {L"ms_add_M", &ModelParam::M_alt},
    {L"ms_add_SC", &ModelParam::SC}, {L"ms_add_N", &ModelParam::N_alt},
    {L"ms_add_YA", &ModelParam::YA}, {L"ms_add_YB", &ModelParam::YB},
    {L"ms_add_AM", &ModelParam::AM}, {L"ms_add_SCM", &ModelParam::SCM},
    {L"ms_add_BHX", &ModelParam::BHX}, {L"ms_add_SSC", &ModelParam::SSC},
    {L"ms_add_WSC", &ModelParam::WSC}, {L"ms_add_X", &ModelParam::X},
    {L"ms_add_PMC", &ModelParam::PMC}, {L"ms_add_ECR", &ModelParam::ECR},
    {L"ms_add_EDR", &ModelParam::EDR},
};

}  // namespace

// Unknown keys are skipped silently; addCount stays as the record starts it.
const TestFileRules<ModelParam> kSkellanTestFile = {
    L"C:\\ACIS\\ACIS_Test\\Skellan.txt", kKeys, static_cast<int>(std::size(kKeys)),
    ModelParam::kMaxAdd, false, -1};

// Reads the test file into a record that lives only for this call, then writes the empty preview
// scene; the return value is 0 whatever the read or the write does, so a caller cannot learn from
// it whether the file was found.
extern "C" int localShow() {
    // Starts from the record's defaults, so keys the file omits leave their fields as constructed.
    ModelParam rec;
    ReadTestFile(kSkellanTestFile, rec);
    // The scene goes to the fixed path C:\local.hsf and does not depend on anything read into rec,
    // so the read above does not change what is written.
    WriteEmptyPreview(L"C:\\local.hsf");
    return 0;
}

// Does the same read as localShow and nothing else: no scene is written, the record is dropped on
// return, and 0 comes back in every case.
extern "C" int ReadDataFromInterface() {
    ModelParam rec;
    // Shares kSkellanTestFile with localShow, so both hooks accept the same keys from the same
    // path.
    ReadTestFile(kSkellanTestFile, rec);
    return 0;
}
