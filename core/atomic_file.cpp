/*
 * Writes a complete temporary file beside the target and renames it over the old one; the
 * replacing variant first probes the target by opening it, then hands over to the same path.
 * Results are chained through ok, so the first failure skips the later steps except close and ends
 * in the unlink.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace book {

bool writeFileAtomically(const std::string& path, const std::string& content) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // In the target's own folder because rename cannot cross file systems: "a/b.txt" gives
    // "a/.b.txt.XXXXXX", whose X's mkstemp fills in place.
    std::string temp = folder + "/." + base + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Readable and writable by the app, as a file it made itself would be.
    ok = ok && ::fchmod(fd, 0644) == 0;
    ok = ok && ::fsync(fd) == 0;
    // close stands before ok so that the descriptor is released even after a failed step.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// rename needs rights on the folder, not on the file it replaces, so without this open a read-only
// file would be overwritten.
bool replaceWritableFile(const std::string& path, const std::string& content) {
    // Non-blocking: a FIFO without a reader refuses at once instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT && writeFileAtomically(path, content);
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular && writeFileAtomically(path, content);
}

}  // namespace book
