// Display colours to and from the exchange formats. The layer's colours are
// display values (what the host shows, 0..1 per channel); exchange files store
// them as such, so they go through OpenCASCADE's sRGB conversion (its RGB is
// linear). Its colour keeps single precision, so values read back are snapped.
#pragma once

#include <algorithm>
#include <cmath>

#include <Quantity_Color.hxx>

#include "kernel/entity.hxx"

inline double colour_channel_clamp(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

inline Quantity_Color to_quantity_colour(const rgb_color& c) {
    return Quantity_Color(colour_channel_clamp(c.red), colour_channel_clamp(c.green),
                          colour_channel_clamp(c.blue), Quantity_TOC_sRGB);
}

// Seven decimals hide the single-precision round trip (0.2 comes back as 0.2).
inline double snap_colour_channel(double v) {
    return std::round(colour_channel_clamp(v) * 1e7) / 1e7;
}

inline rgb_color from_quantity_colour(const Quantity_Color& q) {
    double r = 0, g = 0, b = 0;
    q.Values(r, g, b, Quantity_TOC_sRGB);
    return rgb_color(snap_colour_channel(r), snap_colour_channel(g), snap_colour_channel(b));
}
