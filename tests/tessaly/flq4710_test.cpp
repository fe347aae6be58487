// The part-number family FLQ4710 built from its catalog rows and the sample
// templates (tools/templates/tessaly_stroke.cpp): the template stem, the
// length A + ST, the choices by CS, the hole pairs by bore and stroke, the
// grooves, ports and seal rings on their faces, the top holes, fittings and
// attachments, the strip of the GL codes and the "-IN" bore.
#include "MOC_StrokeSteps.h"
#include "stroke_units.h"

using namespace stroke_units;

namespace {

class CatalogFlq4710 : public ::testing::TestWithParam<catalog::Row> {};
TEST_P(CatalogFlq4710, BuildsOneValidSolidNeverEngraved) { ExpectCatalogRowBuilds(GetParam(), false); }
INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogFlq4710, ::testing::ValuesIn(RowsOf(42)), RowName);

}  // namespace
