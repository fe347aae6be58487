/*
 * Classifies a program file by the machine field in its PE file header. It reads through a
 * caller-supplied reader, so the file access itself stays outside. It reads twice: the 64-byte DOS
 * header, then 24 bytes at the offset that header gives.
 */
#include "pe_machine.h"

namespace dravik {

namespace {

constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kHeaderOffsetField = 0x3C;    // where the DOS header names the PE header
constexpr std::size_t kSignatureAndFileHeader = 24;  // "PE\0\0" and the 20-byte file header

constexpr std::uint16_t kMachineI386 = 0x014C;
constexpr std::uint16_t kMachineIa64 = 0x0200;
constexpr std::uint16_t kMachineAmd64 = 0x8664;

// Combines `count` bytes starting at `at`, highest byte first, so the bytes 4C 01 give 0x014C. The
// callers' size checks keep `at + count` inside `bytes`.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

PeMachine PeMachineKind(const ReadBytesAt& read) {
    const std::optional<std::string> dos = read(0, kDosHeaderSize);
    if (!dos || dos->size() < kDosHeaderSize || dos->compare(0, 2, "MZ") != 0) return PeMachine::Other;

    // The offset is used as read. Any offset the reader cannot reach gives a short answer or none,
    // and so Other.
    const std::uint32_t headerOffset = LittleEndian(*dos, kHeaderOffsetField, 4);
    const std::optional<std::string> header = read(headerOffset, kSignatureAndFileHeader);
    if (!header || header->size() < kSignatureAndFileHeader ||
        header->compare(0, 4, std::string("PE\0\0", 4)) != 0)
        return PeMachine::Other;

    // The machine field is the first field of the file header, directly after the 4-byte
    // signature.
    switch (LittleEndian(*header, 4, 2)) {
        case kMachineI386:
            return PeMachine::Bits32;
        case kMachineIa64:
        case kMachineAmd64:
            return PeMachine::Bits64;
        default:
            return PeMachine::Other;
    }
}

}  // namespace dravik
