// Writes 8-bit RGB pictures as PNG files (uncompressed deflate blocks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// `rgb` holds width * height pixels, three bytes each, rows from the top.
bool WritePng(const std::wstring& path, int width, int height, const std::vector<std::uint8_t>& rgb);
