/*
 * Builds an HTML viewer page that needs nothing else: the glb bytes, encoded as base64, go into a
 * JSON block together with the title, notes and report. That block and the embedded scripts
 * replace marks in the page layout, in a fixed order. WriteViewerPage stores the page through a
 * temporary ".part" file and a rename. ReadGlb loads a file and checks its binary glTF header
 * before it is embedded.
 */
#include "ViewerPage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Report.h"

extern const char kViewerPageHtml[];
extern const char kViewerScript[];
extern const char kThreeScript[];
extern const char kGltfLoaderScript[];
extern const char kOrbitControlsScript[];

namespace {

std::string Base64(const std::string& bytes) {
    static const char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Every 3 bytes become 4 digits. A final group of n bytes is padded with zero bits, gives n+1
    // digits, and is filled up with '='. For example "ab" ends in three digits and "=", and "a"
    // ends in two digits and "==".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? digits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// JSON whose '<', '>' and '&' are written as escapes: inside a script element
// it can neither end the element nor open a comment.
std::string ScriptSafe(const std::string& json) {
    std::string out;
    out.reserve(json.size());
    for (char c : json) {
        if (c == '<')
            out += "\\u003c";
        else if (c == '>')
            out += "\\u003e";
        else if (c == '&')
            out += "\\u0026";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string ViewerPage(const std::string& glb, const std::string& title,
                       const std::string& reportJson, const std::vector<std::string>& notes) {
    std::string data = "{\"title\": " + JsonString(title) + ", \"notes\": [";
    for (size_t i = 0; i < notes.size(); ++i) data += (i ? ", " : "") + JsonString(notes[i]);
    // The report is placed as raw JSON, so it must already be valid JSON. An empty one becomes {}.
    data += "], \"report\": " + (reportJson.empty() ? std::string("{}") : reportJson);
    data += ", \"glb\": \"" + Base64(glb) + "\"}";

    // The whole data block passes through ScriptSafe, while the scripts are put in unchanged.
    const std::pair<const char*, std::string> parts[] = {
        {"@KV_DATA@", ScriptSafe(data)},
        {"@KV_THREE@", kThreeScript},
        {"@KV_GLTF_LOADER@", kGltfLoaderScript},
        {"@KV_ORBIT_CONTROLS@", kOrbitControlsScript},
        {"@KV_VIEWER@", kViewerScript},
    };
    // Each mark is looked for in the layout only, never in what replaced an
    // earlier one.
    const std::string layout = kViewerPageHtml;
    std::string page;
    // Each mark is searched for only after the end of the one before it, so the layout must hold
    // the marks in this order. A mark that is absent, or that sits before the previous one, is
    // skipped and stays in the page as plain text.
    size_t from = 0;
    for (const auto& part : parts) {
        const size_t at = layout.find(part.first, from);
        if (at == std::string::npos) continue;
        page.append(layout, from, at - from);
        page += part.second;
        from = at + std::strlen(part.first);
    }
    page.append(layout, from, std::string::npos);
    return page;
}

bool WriteViewerPage(const std::string& page, const std::string& path, std::string& why) {
    // The page is first written to path + ".part" and then renamed onto path, so path never holds
    // half a page.
    const std::string tmp = path + ".part";
    // errno is cleared so that a stream failure which sets no errno is reported as EIO.
    errno = 0;
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (f) f.write(page.data(), static_cast<std::streamsize>(page.size()));
        // close flushes the buffer, so a write error that only shows at flush time still makes f
        // fail.
        if (f) f.close();
        if (!f) {
            why = "cannot write " + path + ": " + std::strerror(errno ? errno : EIO);
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool ReadGlb(const std::string& path, std::string& bytes, std::string& why) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // A binary glTF file starts with a 12-byte header whose first four bytes are "glTF". A shorter
    // file, or one with other first bytes, is refused.
    if (bytes.size() < 12 || bytes.compare(0, 4, "glTF") != 0) {
        why = path + " is not a binary glTF file";
        return false;
    }
    return true;
}
