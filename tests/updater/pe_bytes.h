// The smallest byte image of a Windows program's headers that the machine
// check reads: a 64-byte "MZ" header naming where the "PE" header starts,
// then the signature and the 20-byte file header with its machine field.
#pragma once

#include <cstdint>
#include <string>

namespace dravik::testing {

constexpr std::uint16_t kI386 = 0x014C;
constexpr std::uint16_t kAmd64 = 0x8664;
constexpr std::uint16_t kIa64 = 0x0200;
constexpr std::uint16_t kArm = 0x01C0;
constexpr std::uint16_t kArm64 = 0xAA64;

inline std::string PeHeaderBytes(std::uint16_t machine, std::uint32_t peOffset = 0x80) {
    std::string bytes(peOffset + 24, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>((peOffset >> (8 * i)) & 0xFF);
    bytes.replace(peOffset, 4, std::string("PE\0\0", 4));
    bytes[peOffset + 4] = static_cast<char>(machine & 0xFF);
    bytes[peOffset + 5] = static_cast<char>(machine >> 8);
    return bytes;
}

}  // namespace dravik::testing
