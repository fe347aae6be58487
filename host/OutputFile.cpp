// Writing the model where the user asked.
#include "OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The reason is strerror's text for the given errno value.
std::string CannotWrite(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

// The kernel's text names the file itself ("cannot write x: reason").
std::string KernelReason(const std::string& path, const outcome& o) {
    // Keeps "cannot write" from appearing twice when the kernel's text already names the file.
    const std::string text = o.text();
    if (text.rfind("cannot write ", 0) == 0) return text;
    return "cannot write " + path + ": " + text;
}

// Copies in 64 KiB blocks and stops at the first short write.
bool CopyToStandardOutput(const std::string& file, std::string& why) {
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        why = "cannot read back " + file + ": " + std::strerror(errno);
        return false;
    }
    char buf[65536];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        ok = std::fwrite(buf, 1, n, stdout) == n;
    ok = ok && !std::ferror(in);
    // fflush comes first in the expression, so it runs even after a failed copy.
    ok = std::fflush(stdout) == 0 && ok;
    // errno is saved before fclose can change it; with no errno set, EIO is reported.
    const int error = errno;
    std::fclose(in);
    if (!ok) why = CannotWrite("standard output", error ? error : EIO);
    return ok;
}

}  // namespace

// "-" always passes. Otherwise "out.step" checks ".": it must exist, be a folder and allow writing
// and searching, and the target must not be a folder.
bool CheckOutputPath(const std::string& path, std::string& why) {
    if (path == "-") return true;
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) {
        why = CannotWrite(path, errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = CannotWrite(path, ENOTDIR);
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        why = CannotWrite(path, errno);
        return false;
    }
    // A missing target or an existing plain file passes; only an existing folder fails.
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        why = CannotWrite(path, EISDIR);
        return false;
    }
    return true;
}

// format is used only for "-"; a file path goes straight to api_export_file.
bool WriteModel(const asm_model* model, const std::string& path, const std::string& format,
                std::string& why) {
    if (path != "-") {
        const outcome o = api_export_file(model, path);
        if (!o.ok()) why = KernelReason(path, o);
        return o.ok();
    }
    // A folder of our own, so that no other user can put a file or a link
    // where the writer's files go.
    const char* tmpdir = std::getenv("TMPDIR");
    std::string folder = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/kelvara-XXXXXX";
    if (!mkdtemp(folder.data())) {
        why = CannotWrite(folder, errno);
        return false;
    }
    // The temporary file's extension is the requested format, since the name is all that
    // api_export_file receives.
    const std::string name = folder + "/model." + format;
    const outcome o = api_export_file(model, name);
    const bool ok = o.ok() ? CopyToStandardOutput(name, why) : (why = KernelReason(name, o), false);
    std::error_code ec;
    // The folder is removed whether or not the copy worked; ec swallows removal errors.
    std::filesystem::remove_all(folder, ec);
    return ok;
}
