/*
 * Both functions open the path through OpenFile, which closes the descriptor when it goes out of
 * scope. They judge the file by fstat on that descriptor, so the kind and size checked belong to
 * the file that was opened, even if the path is replaced meanwhile.
 */
#include "core/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace book {
namespace {

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // The file's kind and size, or nothing when it did not open.
    std::optional<struct stat> status() const {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
        return st;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool opensForReading(const std::string& path) {
    // The temporary closes its file at the end of this statement; status is a copy and outlives
    // it.
    const auto status = OpenFile(path).status();
    return status && !S_ISDIR(status->st_mode);
}

std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxBytes) {
    const OpenFile file(path);
    const auto status = file.status();
    if (!status || !S_ISREG(status->st_mode) || std::size_t(status->st_size) > maxBytes) return std::nullopt;
    std::string content;
    content.reserve(std::size_t(status->st_size));
    char chunk[16384];
    // The file can grow while it is read: reading stops just past the limit.
    while (content.size() <= maxBytes) {
        const ssize_t n = ::read(file.fd(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        // At exactly maxBytes the loop still reads once more: 0 confirms the end, anything else
        // shows that the file grew.
        if (n == 0) break;
        content.append(chunk, std::size_t(n));
    }
    // The loop tests the size only before a read, so content can pass the limit by up to one
    // chunk.
    if (content.size() > maxBytes) return std::nullopt;
    return content;
}

}  // namespace book
