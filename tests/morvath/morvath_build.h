// Building gate bushings through the intake and the dispatch, as the entry
// point runs them (tests/support/intake_build.h), with the part number
// engraved (the sample root) or not (a copy of it whose settings switch
// engraving off), and the checks a user makes on the result.
#pragma once

#include <gtest/gtest.h>

#include "../support/catalog.h"
#include "../support/intake_build.h"
#include "MorvathIntake.h"
#include "PPGB_Model.h"

namespace morvath_test {

using plugin_build::kPi;
using plugin_build::Wide;

// One call: class, the pairs (Type and Order first) and the attributes
// (ad_front_type, ad_inner_type); a catalog row's "ad_..." words are
// attributes.
using intake_build::Request;

// One build: the record as the build left it, the model and its leaves.
using Built = intake_build::Built<ModelParam>;

using plugin_build::InstallRoot;

inline Built BuildPart(const Request& q) {
    Built b = intake_build::BuildThroughIntake<ModelParam, ReadMorvathInput, DispatchModel>(q.ArraysOf());
    EXPECT_TRUE(b.intake.IsEmpty()) << b.intake.utf8();
    return b;
}

inline Built BuildPart(const Request& q, bool engrave) {
    InstallRoot root(engrave);
    return BuildPart(q);
}

}  // namespace morvath_test
