// Preview files: a model through the glTF exporter, an empty scene as a valid
// file without meshes, and a failed write that leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "API_Support.h"
#include "PreviewFile.h"
#include "geometry_test_support.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// GeometryTest's kernel_scope owns the entities each test makes.
class PreviewFileTest : public GeometryTest {};

TEST_F(PreviewFileTest, ModelAndEmptySceneAreBinaryGltf) {
    TempDir dir;
    // The "C" subfolder does not exist yet, so the write must create it.
    const std::string path = dir.path() + "/C/local.glb";
    ASSERT_TRUE(WritePreviewFile(nullptr, path).ok());
    const std::string empty = ReadAll(path);
    // A binary glTF holds at least a 12-byte header plus an 8-byte chunk header, 20 bytes in all,
    // and starts with "glTF".
    ASSERT_GE(empty.size(), 20u);
    EXPECT_EQ(empty.substr(0, 4), "glTF");
    EXPECT_EQ(empty.find("\"meshes\""), std::string::npos);

    CAPI_Support s;
    ENTITY_LIST bodies;
    bodies.add(AsEntity(Block(SPAposition(0, 0, 0), SPAposition(10, 20, 30))));
    asm_model* model = nullptr;
    ASSERT_EQ(s.MakeAssembly(model, bodies, L"KV-1"), 1);
    // The unique_ptr deletes the model when the test ends.
    std::unique_ptr<asm_model> owner(model);
    // The model's scene replaces the empty one.
    ASSERT_TRUE(WritePreviewFile(model, path).ok());
    const std::string part = ReadAll(path);
    EXPECT_EQ(part.substr(0, 4), "glTF");
    EXPECT_NE(part.find("\"meshes\""), std::string::npos);
    // The order text passed to MakeAssembly is found in the written file.
    EXPECT_NE(part.find("KV-1"), std::string::npos);
}

TEST_F(PreviewFileTest, UnwritableFolderFailsAndLeavesNothing) {
    TempDir dir;
    // A plain file named C stands where the folder would have to be made.
    dir.Write("C", "a file where the folder would be");
    EXPECT_FALSE(WritePreviewFile(nullptr, dir.path() + "/C/local.glb").ok());
    EXPECT_FALSE(WriteEmptyPreview(L"Q:\\..\\local.hsf"));
    std::vector<std::string> names;
    // Only "C" remains, so the failed writes left no partial file.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"C"});
}

}  // namespace
