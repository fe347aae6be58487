// The developer hooks: both read "C:\ACIS_Test\Morvath.txt"; localShow writes
// the "local" preview, ReadDataFromInterface the "part" preview.
#include "MorvathPreview.h"

#include "PreviewFile.h"

namespace {

using Key = TestFileKey<ModelParam>;
// The colours are read as integers.
const Key kKeys[] = {
    {L"ad_ColorR", &ModelParam::ad_ColorR, nullptr, true},
    {L"ad_ColorG", &ModelParam::ad_ColorG, nullptr, true},
    {L"ad_ColorB", &ModelParam::ad_ColorB, nullptr, true},
    {L"ms_A", &ModelParam::A},   {L"ms_B", &ModelParam::B}, {L"ms_C", &ModelParam::C},
    {L"ms_D", &ModelParam::D},   {L"ms_D2", &ModelParam::D2}, {L"ms_H", &ModelParam::H},
    {L"ms_G", &ModelParam::G},   {L"ms_K", &ModelParam::K}, {L"ms_L", &ModelParam::L},
    {L"ms_P", &ModelParam::P},   {L"ms_R", &ModelParam::R}, {L"ms_S", &ModelParam::S},
    {L"ms_V", &ModelParam::V},   {L"ms_SR", &ModelParam::SR},
    {L"ad_front_type", nullptr, &ModelParam::ad_front_type},
    {L"ad_inner_type", nullptr, &ModelParam::ad_inner_type},
    {L"ms_add_HC", &ModelParam::HC},   {L"ms_add_TC", &ModelParam::TC},
    {L"ms_add_VC", &ModelParam::VC},   {L"ms_add_BIR", &ModelParam::BIR},
    {L"ms_add_BHR", &ModelParam::BHR}, {L"ms_add_CVC", &ModelParam::CVC},
};

}  // namespace

// Unknown keys are shown in a box; addCount stays as the record starts it.
const TestFileRules<ModelParam> kMorvathTestFile = {
    L"C:\\ACIS_Test\\Morvath.txt", kKeys, static_cast<int>(std::size(kKeys)), 5, true, -1};

extern "C" int localShow() {
    ModelParam rec;
    ReadTestFile(kMorvathTestFile, rec);
    WriteEmptyPreview(L"C:\\local.hsf");
    return 0;
}

extern "C" int ReadDataFromInterface(ENTITY*& entity, SPAposition& pos) {
    ModelParam rec;
    ReadTestFile(kMorvathTestFile, rec);
    pos = SPAposition(rec.OutPos[0], rec.OutPos[1], rec.OutPos[2]);
    entity = nullptr;
    WriteEmptyPreview(L"C:\\part.hsf");
    return 0;
}
