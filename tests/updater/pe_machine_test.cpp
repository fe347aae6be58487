/*
 * Checks that PeMachineKind sorts a program's headers into Bits32, Bits64 or Other, reading only
 * through a ReadBytesAt callback given an offset and a size. ReaderOf serves bytes from an image
 * built by PeHeaderBytes and FileReader reads them from disk, so the same check runs on hand-made
 * headers and on programs the build produced. Every broken, cut-short or unreadable input must
 * come out as Other.
 */
#include "pe_machine.h"
#include "pe_bytes.h"

#include <gtest/gtest.h>

#include <fstream>

// Paths of programs the build made; empty when it could not make one.
#ifndef KELVARA_PE32_FIXTURE
#define KELVARA_PE32_FIXTURE ""
#endif
#ifndef KELVARA_PE64_FIXTURE
// An empty path makes the matching case fail rather than skip.
#define KELVARA_PE64_FIXTURE ""
#endif

namespace dravik {
namespace {

using namespace dravik::testing;

ReadBytesAt ReaderOf(const std::string& bytes) {
    return [bytes](std::uint64_t offset, std::size_t size) -> std::optional<std::string> {
        // Past the end, the reader returns an empty string, not nullopt, so a short read can be
        // told apart from a read that failed.
        if (offset >= bytes.size()) return std::string();
        // substr clamps at the end, so a read running off the image returns fewer bytes than
        // asked.
        return bytes.substr(static_cast<std::size_t>(offset), size);
    };
}

ReadBytesAt FileReader(const std::string& path) {
    return [path](std::uint64_t offset, std::size_t size) -> std::optional<std::string> {
        // The file is opened anew on each call; nullopt only when it cannot be opened.
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        in.seekg(static_cast<std::streamoff>(offset));
        std::string bytes(size, '\0');
        in.read(&bytes[0], static_cast<std::streamsize>(size));
        // A seek or read past the end leaves gcount at 0 or short, and the result shrinks to
        // match.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    };
}

TEST(PeMachineKind, ProgramsBuiltForWindows) {
    struct Case {
        const char* what;
        const char* path;
        PeMachine expected;
    };
    const Case cases[] = {
        {"32-bit program", KELVARA_PE32_FIXTURE, PeMachine::Bits32},
        {"64-bit program", KELVARA_PE64_FIXTURE, PeMachine::Bits64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.path).empty()) {
            // A missing fixture is reported as a failure, and the loop goes on to the next case.
            ADD_FAILURE() << "the build made no " << c.what;
            continue;
        }
        ASSERT_TRUE(std::ifstream(c.path).good()) << c.path;
        EXPECT_EQ(PeMachineKind(FileReader(c.path)), c.expected);
    }
}

TEST(PeMachineKind, MachineFieldDecides) {
    const std::pair<std::uint16_t, PeMachine> cases[] = {
        {kI386, PeMachine::Bits32}, {kAmd64, PeMachine::Bits64}, {kIa64, PeMachine::Bits64},
        {kArm, PeMachine::Other},   {kArm64, PeMachine::Other},  {0, PeMachine::Other},
    };
    for (const auto& [machine, expected] : cases) {
        SCOPED_TRACE(machine);
        // Only the machine field changes between cases; every other header byte stays the same.
        EXPECT_EQ(PeMachineKind(ReaderOf(PeHeaderBytes(machine))), expected);
    }
    // The header may start anywhere the DOS header says, also far out.
    EXPECT_EQ(PeMachineKind(ReaderOf(PeHeaderBytes(kAmd64, 0x40))), PeMachine::Bits64);
    // With a header offset of 0x12345 the image is 0x12345 + 24 bytes long, so the check has to
    // follow the offset stored at 0x3C.
    EXPECT_EQ(PeMachineKind(ReaderOf(PeHeaderBytes(kI386, 0x12345))), PeMachine::Bits32);
}

TEST(PeMachineKind, ShortOrWrongFilesAreOther) {
    const std::string good = PeHeaderBytes(kI386);
    std::string badMz = good;
    badMz[0] = 'Z';
    std::string badSignature = good;
    // Byte 0x81 is the signature's second letter, giving "PX".
    badSignature[0x81] = 'X';
    std::string signatureWithoutZeros = good;
    signatureWithoutZeros[0x82] = ' ';
    std::string dosOnlyProgram = good;  // an old "NE" program has no PE header
    dosOnlyProgram.replace(0x80, 4, std::string("NE\0\0", 4));
    std::string offsetPastEnd = good;
    // The offset's little-endian bytes at 0x3C are 0x80 and then 0x10, giving 0x1080, past the
    // 0x98-byte image.
    offsetPastEnd[0x3D] = 0x10;  // 0x1080
    std::string offsetHuge = good;
    // The top byte at 0x3F becomes 0xFF, so the offset reads 0xFF000080.
    offsetHuge[0x3F] = static_cast<char>(0xFF);

    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"only MZ", "MZ"},
        {"DOS header cut short", good.substr(0, 63)},
        {"no MZ", badMz},
        {"wrong PE signature", badSignature},
        {"signature not followed by zeros", signatureWithoutZeros},
        {"NE program", dosOnlyProgram},
        {"file ends inside the file header", good.substr(0, good.size() - 1)},
        {"file ends at the signature", good.substr(0, 0x84)},
        {"header offset past the end", offsetPastEnd},
        {"header offset near 4 GB", offsetHuge},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(PeMachineKind(ReaderOf(bytes)), PeMachine::Other);
    }
    // A reader that always fails gives Other.
    EXPECT_EQ(PeMachineKind([](std::uint64_t, std::size_t) { return std::optional<std::string>(); }),
              PeMachine::Other);
    EXPECT_EQ(PeMachineKind(FileReader("/nonexistent/xtop.exe")), PeMachine::Other);
}

}  // namespace
}  // namespace dravik
