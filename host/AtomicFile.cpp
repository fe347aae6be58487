// Replacing a file whole.
#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Writes the text to a temporary file named from the path and this process's id, forces it to
// disk, then renames it over the path. On any failure the temporary is removed, why is set and the
// file at path is left untouched.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why) {
    const std::string temp = path + ".tmp-" + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    size_t at = 0;
    bool ok = true;
    while (ok && at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        // An interrupted write retries the same range; a write of zero bytes ends the loop as a
        // failure.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<size_t>(n);
    }
    int error = ok ? 0 : errno;
    if (ok && fsync(fd) != 0) ok = false, error = errno;
    if (close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        unlink(temp.c_str());
        // EIO is reported when no errno was kept.
        why = "cannot write " + path + ": " + std::strerror(error ? error : EIO);
    }
    return ok;
}
