#include "temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files.h"

namespace engine {
namespace {

bool isPrivateFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// "a/b/" names the same folder as "a/b", but a trailing slash would follow a link.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Makes the folder (and its parents) where it is missing, then opens it when
// it is a private folder: as it was found, since nothing here changes a mode.
int openPrivateFolder(const std::string& path) {
    const std::string folder = withoutTrailingSlashes(path);
    if (const auto slash = folder.rfind('/'); slash != std::string::npos && slash > 0)
        Files::makeFolders(folder.substr(0, slash), 0700);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat st {};
    if (::fstat(descriptor, &st) == 0 && isPrivateFolder(st)) return descriptor;
    ::close(descriptor);
    return -1;
}

// Only a plain name: nothing outside the folder is reached through it.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The file's bytes when it ends within size bytes; nothing when it fails or grew.
std::optional<std::vector<std::uint8_t>> readToEnd(int file, std::size_t size) {
    std::vector<std::uint8_t> bytes(size + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (got == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    return std::nullopt;
}

}  // namespace

TemporaryFolder TemporaryFolder::atUsualPlace(const std::string& path) {
    if (const int descriptor = openPrivateFolder(path); descriptor >= 0) return TemporaryFolder(path, descriptor);
    // Someone else's, a link, or open to others: a name of the app's own instead.
    std::string fresh = withoutTrailingSlashes(path) + "-XXXXXX";
    if (::mkdtemp(fresh.data())) {
        if (const int descriptor = openPrivateFolder(fresh); descriptor >= 0)
            return TemporaryFolder(fresh, descriptor, /*fresh=*/true);
    }
    return TemporaryFolder(path, -1);
}

TemporaryFolder TemporaryFolder::named(const std::string& path) {
    return TemporaryFolder(path, openPrivateFolder(path));
}

TemporaryFolder::~TemporaryFolder() {
    if (fresh_ && isPrivate()) removeFresh();
    if (descriptor_ >= 0) ::close(descriptor_);
}

void TemporaryFolder::removeFresh() const {
    // Listed through a descriptor of its own, so the held one stays as it is.
    const int listing = ::openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat st {};
        if (isPlainName(name) && ::fstatat(descriptor_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            st.st_uid == ::geteuid() && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlinkat(descriptor_, name.c_str(), 0);
    }
    ::closedir(entries);
    // By its path, only while that is still this very folder; one that is not empty stays.
    struct stat held {};
    struct stat named {};
    if (::fstat(descriptor_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        ::rmdir(path_.c_str());
}

bool TemporaryFolder::isPrivate() const {
    struct stat st {};
    return descriptor_ >= 0 && ::fstat(descriptor_, &st) == 0 && isPrivateFolder(st);
}

std::optional<std::vector<std::uint8_t>> TemporaryFolder::readFile(const std::string& name,
                                                                   std::size_t maxBytes) const {
    if (!isPlainName(name) || !isPrivate()) return std::nullopt;
    // Non-blocking, so that opening a FIFO returns at once and fstat turns it away.
    const int file = ::openat(descriptor_, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> content;
    struct stat st {};
    if (::fstat(file, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        static_cast<std::uintmax_t>(st.st_size) <= maxBytes)
        content = readToEnd(file, static_cast<std::size_t>(st.st_size));
    ::close(file);
    return content;
}

void TemporaryFolder::removeFile(const std::string& name) const {
    if (isPlainName(name) && isPrivate()) ::unlinkat(descriptor_, name.c_str(), 0);
}

}  // namespace engine
