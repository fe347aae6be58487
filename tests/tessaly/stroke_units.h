// What the checks of the stroke-template units FU_VELK_TK, F_NUJA_TK70 and
// FLQ4710 share: their catalog rows, rays fired at the built part and its
// box.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tessaly_build.h"

namespace stroke_units {

using namespace tessaly;

const double kNone = std::numeric_limits<double>::infinity();

inline std::string Said(const Result& r) {
    std::wstring all;
    for (const auto& m : r.messages) all += m;
    return CString(all).utf8();
}

inline catalog::Row RowOf(const std::string& order) {
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (r.order == order) return r;
    ADD_FAILURE() << "no catalog row " << order;
    return {};
}

inline std::vector<catalog::Row> RowsOf(int classType) {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (r.classType == classType) rows.push_back(r);
    return rows;
}

inline std::string RowName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

struct Ray {
    SPAposition from;
    SPAvector along;
    double hit;  // distance to the first face met, kNone for none
};

inline void ExpectRays(BODY* body, std::initializer_list<Ray> rays) {
    for (const Ray& r : rays) {
        SCOPED_TRACE(std::to_string(r.from.x()) + " " + std::to_string(r.from.y()) + " " + std::to_string(r.from.z()));
        const double hit = FirstHit(body, r.from, r.along);
        if (std::isinf(r.hit))
            EXPECT_TRUE(std::isinf(hit)) << hit;
        else
            EXPECT_NEAR(hit, r.hit, 1e-5);
    }
}

inline void ExpectBox(BODY* body, SPAposition lo, SPAposition hi) {
    const Box box = BoxOf(body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo.coordinate(i), 1e-5) << "low, axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi.coordinate(i), 1e-5) << "high, axis " << i;
    }
}

// Every catalog row of a class: one valid solid with engraving on and off,
// named after the part number; engraved: the text takes material.
inline void ExpectCatalogRowBuilds(const catalog::Row& r, bool engraved) {
    const Request q = Request::From(r);
    const auto on = Build(q);
    const auto off = BuildWithoutEngraving(q);
    for (const Result* built : {on.get(), off.get()}) {
        ASSERT_EQ(built->Leaves().size(), 1u) << Said(*built);
        EXPECT_TRUE(plugin_build::IsValidSolid(built->Body()));
        EXPECT_EQ(built->Leaves()[0].name, plugin_build::Wide(r.order) + L"_1");
    }
    const double v = VolumeOf(off->Body());
    if (engraved)
        EXPECT_LT(VolumeOf(on->Body()), v - 1e-3);
    else
        EXPECT_NEAR(VolumeOf(on->Body()), v, 1e-9 * v);
}

}  // namespace stroke_units
