// Which processor a Windows program file is built for, read from its headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dravik {

enum class PeMachine { Bits32, Bits64, Other };

// Reads up to `size` bytes at `offset` of one file; nothing when the file
// does not open. A shorter answer means the file ended.
using ReadBytesAt = std::function<std::optional<std::string>(std::uint64_t offset, std::size_t size)>;

// Checks the "MZ" header, follows its offset to the "PE" signature and reads
// the machine field of the file header: x86 is 32-bit, x64 and Itanium are
// 64-bit. A file that is short, unreadable or has a wrong signature, and any
// other machine, is Other.
PeMachine PeMachineKind(const ReadBytesAt& read);

}  // namespace dravik
