// The developer hooks every library exports with C linkage, bound by name as a
// host binds them: each returns 0, builds nothing and leaves a valid empty
// glTF scene where it writes its preview; the libraries with a test file show
// its path with "open error!" when it is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "MessageBox.h"
#include "plugin_library.h"
#include "../support/developer_folder.h"

namespace {

using namespace plugin_cases;
using namespace developer_folder;

// What each library's hooks do beyond the shared contract.
struct Hooks {
    const wchar_t* testFile;  // shown as missing, or null: no test file
    bool readHasEntity;       // ReadDataFromInterface(ENTITY*&, SPAposition&), writing "part"
    bool hasRead;             // exports ReadDataFromInterface
};
const std::map<std::string, Hooks> kHooks = {
    {"ostrave", {L"E:\\ACIS\\Ostrave.txt", false, false}},
    {"morvath", {L"C:\\ACIS_Test\\Morvath.txt", true, true}},
    {"skellan", {L"C:\\ACIS\\ACIS_Test\\Skellan.txt", false, true}},
    {"tessaly", {nullptr, false, true}},
    {"brondel", {nullptr, false, true}},
    {"halvik", {nullptr, false, true}},
    {"quorrin", {nullptr, false, true}},
};

using SetSinkFn = void (*)(kelvara_message_box_sink, void*);
using LocalShowFn = int (*)();
using ReadPlainFn = int (*)();
using ReadEntityFn = int (*)(ENTITY*&, SPAposition&);

uint32_t Word(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A binary glTF 2.0 whose declared length is the file's, with one JSON chunk
// naming a scene and no mesh.
void ExpectEmptyGlb(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    ASSERT_TRUE(f) << path;
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GE(b.size(), 20u);
    EXPECT_EQ(b.substr(0, 4), "glTF");
    EXPECT_EQ(Word(b, 4), 2u);
    EXPECT_EQ(Word(b, 8), b.size());
    const uint32_t jsonLength = Word(b, 12);
    EXPECT_EQ(Word(b, 16), 0x4E4F534Au);
    ASSERT_EQ(20 + jsonLength, b.size());
    const std::string json = b.substr(20, jsonLength);
    EXPECT_NE(json.find("\"version\":\"2.0\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"scenes\":["), std::string::npos) << json;
    EXPECT_EQ(json.find("\"meshes\""), std::string::npos) << json;
}

class PreviewHooks : public PluginTest {
protected:
    template <class F>
    F Bind(const char* name) {
        return lib_.handle ? reinterpret_cast<F>(dlsym(lib_.handle, name)) : nullptr;
    }
    void Record(BoxRecorder& boxes) {
        auto setSink = Bind<SetSinkFn>("kelvaraSetMessageBoxSink");
        ASSERT_NE(setSink, nullptr);
        setSink(&BoxRecorder::Sink, &boxes);
    }
    void TearDown() override {
        if (auto setSink = Bind<SetSinkFn>("kelvaraSetMessageBoxSink")) setSink(nullptr, nullptr);
    }
    const Hooks& H() const { return kHooks.at(P().name); }
    std::vector<std::wstring> MissingFileBoxes() const {
        if (!H().testFile) return {};
        return {std::wstring(H().testFile) + L"open error!"};
    }
};

TEST_P(PreviewHooks, LocalShowWritesAnEmptyScene) {
    TempDeveloperFolder dev;
    BoxRecorder boxes;
    Record(boxes);
    auto localShow = Bind<LocalShowFn>("localShow");
    ASSERT_NE(localShow, nullptr);
    EXPECT_EQ(localShow(), 0);
    ExpectEmptyGlb(dev.Path() + "/C/local.glb");
    EXPECT_EQ(boxes.texts, MissingFileBoxes());
}

TEST_P(PreviewHooks, ReadDataFromInterface) {
    TempDeveloperFolder dev;
    BoxRecorder boxes;
    Record(boxes);
    if (!H().hasRead) {
        EXPECT_EQ(Bind<void*>("ReadDataFromInterface"), nullptr);
        return;
    }
    if (H().readHasEntity) {
        auto read = Bind<ReadEntityFn>("ReadDataFromInterface");
        ASSERT_NE(read, nullptr);
        ENTITY* entity = reinterpret_cast<ENTITY*>(&boxes);  // anything not null
        SPAposition pos(1, 2, 3);
        EXPECT_EQ(read(entity, pos), 0);
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(pos.x(), 0);
        EXPECT_EQ(pos.y(), 0);
        EXPECT_EQ(pos.z(), 0);
        ExpectEmptyGlb(dev.Path() + "/C/part.glb");
    } else {
        auto read = Bind<ReadPlainFn>("ReadDataFromInterface");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read(), 0);
        EXPECT_FALSE(std::filesystem::exists(dev.Path() + "/C"));
    }
    EXPECT_EQ(boxes.texts, MissingFileBoxes());
}

TEST_P(PreviewHooks, UnwritablePreviewFolder) {
    TempDeveloperFolder dev;
    dev.Write("C", "a file where the drive folder would be");
    BoxRecorder boxes;
    Record(boxes);
    auto localShow = Bind<LocalShowFn>("localShow");
    ASSERT_NE(localShow, nullptr);
    EXPECT_EQ(localShow(), 0);
    std::vector<std::wstring> expected = MissingFileBoxes();
    if (std::string(P().name) == "ostrave") expected.push_back(L"something wrong again");
    EXPECT_EQ(boxes.texts, expected);
}

KELVARA_PLUGIN_ROWS(PreviewHooks);

}  // namespace
