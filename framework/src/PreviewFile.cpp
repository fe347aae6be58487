/*
 * Writes a preview file. A model goes through the kernel's glTF export, and a null model gets a
 * minimal binary glTF holding one empty scene. The parent folder is created first. The empty scene
 * is written to a sibling ".tmp" file that is then renamed onto the path, and each failure removes
 * that temporary file.
 */
#include "PreviewFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "DeveloperFiles.h"

namespace {

// Appends v as four bytes, least significant first.
void PutWord(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A binary glTF holding one scene without nodes: a header and a JSON chunk
// padded with spaces to a multiple of four bytes.
std::string EmptySceneGlb() {
    std::string json =
        "{\"asset\":{\"version\":\"2.0\",\"generator\":\"Kelvara preview\"},"
        "\"scene\":0,\"scenes\":[{\"name\":\"empty\"}]}";
    while (json.size() % 4) json += ' ';
    std::string out = "glTF";
    PutWord(out, 2);
    // The total length is the 12-byte file header, plus the 8-byte chunk header, plus the padded
    // JSON.
    PutWord(out, static_cast<uint32_t>(12 + 8 + json.size()));
    PutWord(out, static_cast<uint32_t>(json.size()));
    PutWord(out, 0x4E4F534Au);  // "JSON"
    return out + json;
}

outcome WriteBytes(const std::string& bytes, const std::string& path) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return outcome(KERR_FILE, "cannot write " + path);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing reveals whether the data reached the file; on failure the temporary file is
        // removed.
        f.close();
        if (!f) {
            std::remove(tmp.c_str());
            return outcome(KERR_FILE, "cannot write " + path);
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return outcome(KERR_FILE, "cannot write " + path);
    }
    return outcome();
}

}  // namespace

outcome WritePreviewFile(const asm_model* model, const std::string& path) {
    if (path.empty()) return outcome(KERR_BAD_ARGUMENT, "no preview path");
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        // A folder that already exists is not an error.
        std::filesystem::create_directories(parent, ec);
        if (ec) return outcome(KERR_FILE, "cannot make the folder of " + path);
    }
    if (!model) return WriteBytes(EmptySceneGlb(), path);
    return api_export_gltf(model, path);
}

// True only when the empty preview was written to the path that PreviewFilePath gives for
// windowsPath.
bool WriteEmptyPreview(const wchar_t* windowsPath) {
    return WritePreviewFile(nullptr, PreviewFilePath(windowsPath)).ok();
}
