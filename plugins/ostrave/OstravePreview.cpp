// The developer hooks: localShow reads "E:\ACIS\Ostrave.txt" and writes the
// empty preview scene. Ostrave has no ReadDataFromInterface.
#include "OstravePreview.h"

#include "PreviewFile.h"

namespace {

using Key = TestFileKey<ModelParam>;
// Test-file key names and the record fields they fill. The colours use their own names, the
// dimensions take the prefix ms_, and the alterations take ms_add_. Some fields have no key, among
// them BL, T1, L1, MLC, FC, TM, CC, DKC and DAC, so the test file cannot set them and they keep
// the record's defaults.
const Key kKeys[] = {
    {L"ad_ColorR", &ModelParam::ad_ColorR}, {L"ad_ColorG", &ModelParam::ad_ColorG},
    {L"ad_ColorB", &ModelParam::ad_ColorB},
    {L"ms_D", &ModelParam::D},   {L"ms_T", &ModelParam::T},   {L"ms_H", &ModelParam::H},
    {L"ms_S", &ModelParam::S},   {L"ms_L", &ModelParam::L},   {L"ms_N", &ModelParam::N},
    {L"ms_A", &ModelParam::A},   {L"ms_M", &ModelParam::M},   {L"ms_l", &ModelParam::l},
    {L"ms_F", &ModelParam::F},   {L"ms_l1", &ModelParam::l1}, {L"ms_W", &ModelParam::W},
    {L"ms_B", &ModelParam::B},   {L"ms_E", &ModelParam::E},   {L"ms_t", &ModelParam::t},
    {L"ms_d1", &ModelParam::d1}, {L"ms_t1", &ModelParam::t1}, {L"ms_a", &ModelParam::a},
    {L"ms_c", &ModelParam::c},   {L"ms_P", &ModelParam::P},   {L"ms_C", &ModelParam::C},
    {L"ms_d2", &ModelParam::d2}, {L"ms_G", &ModelParam::G},   {L"ms_a1", &ModelParam::a1},
    {L"ms_a2", &ModelParam::a2}, {L"ms_d3", &ModelParam::d3}, {L"ms_K", &ModelParam::K},
    {L"ms_h", &ModelParam::h},   {L"ms_d", &ModelParam::d},   {L"ms_n", &ModelParam::n},
    {L"ms_f", &ModelParam::f},
    {L"ms_add_TC", &ModelParam::TC},       {L"ms_add_KAC", &ModelParam::KAC},
    {L"ms_add_CM", &ModelParam::CM},       {L"ms_add_DC", &ModelParam::DC},
    {L"ms_add_ATC_A", &ModelParam::ATC_A}, {L"ms_add_KAC_A", &ModelParam::KAC_A},
    {L"ms_add_TTC", &ModelParam::TTC},     {L"ms_add_LC", &ModelParam::LC},
    {L"ms_add_WSC", &ModelParam::WSC},     {L"ms_add_MNC", &ModelParam::MNC},
    {L"ms_add_EC", &ModelParam::EC},       {L"ms_add_MC", &ModelParam::MC},
    {L"ms_add_GC", &ModelParam::GC},
};

}  // namespace

// Unknown keys are skipped silently; addCount is 4 after the loop.
const TestFileRules<ModelParam> kOstraveTestFile = {
    L"E:\\ACIS\\Ostrave.txt", kKeys, static_cast<int>(std::size(kKeys)), 4, false, 4};

// Reads the test file into a default record, then writes an empty preview. The record is not
// handed to any build, so the values read do not shape the scene. A failed write shows only a
// message box, and the function returns 0 either way.
extern "C" int localShow() {
    ModelParam rec;
    ReadTestFile(kOstraveTestFile, rec);
    if (!WriteEmptyPreview(L"C:\\local.hsf")) ShowMessageBox(L"something wrong again");
    return 0;
}
