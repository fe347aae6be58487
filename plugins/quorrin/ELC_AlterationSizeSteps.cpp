// The sizes the alteration machining looks up from the part's dimensions.
#include "ELC_AlterationSizeSteps.h"

namespace {

struct Row {
    double key;
    double value;
};

// Scans the rows in order, and the first key equal to the one asked for wins. There is no
// tolerance: StartTapFromDiameter(35) gives 12, but 35.001 gives 0.
template <int N>
double Lookup(const Row (&rows)[N], double key) {
    for (const Row& r : rows)
        if (r.key == key) return r.value;
    return 0;
}

}  // namespace

EndTap EndTapFromBore(double d2) {
    if (d2 == 8) return {4, 8};
    if (d2 == 10) return {6, 12};
    if (d2 == 20) return {10, 15};
    // Every other bore, including 0 or a size that is not listed, gets this largest tap.
    return {12, 18};
}

double StartTapFromDiameter(double D) {
    static const Row rows[] = {{8, 4},   {10, 5},  {12, 5},  {13, 6},  {15, 6},  {16, 8},
                               {20, 8},  {25, 10}, {30, 10}, {35, 12}, {40, 12}, {50, 12}};
    return Lookup(rows, D);
}

double SpannerWidthFromDiameter(double D) {
    static const Row rows[] = {{8, 8},   {10, 10}, {12, 13}, {13, 13}, {15, 17}, {16, 17},
                               {20, 22}, {25, 27}, {30, 32}, {35, 35}, {40, 40}, {50, 50}};
    return Lookup(rows, D);
}

// The bounds are inclusive. For example, L = 180 gives 20. But L = 72, 182, 50 or 400 gives 10,
// because it falls in a gap or outside every range.
double OilGroovePitch(double L) {
    if (L >= 60 && L <= 70) return 10;
    if (L >= 75 && L <= 120) return 15;
    if (L >= 125 && L <= 180) return 20;
    if (L >= 185 && L <= 300) return 25;
    if (L >= 305 && L <= 350) return 30;
    return 10;
}
