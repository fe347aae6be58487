// Display colour of a build's bodies.
#pragma once

#include "kernel/entity.hxx"

// The colour of attributes given 0 to 255 per channel: each channel divided by
// 255 and clamped to 0..1 (a channel that is not a number reads 0).
rgb_color ColourFromAttributes(double red, double green, double blue);
