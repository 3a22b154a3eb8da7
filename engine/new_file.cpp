#include "new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <random>

#include "files.h"

namespace engine {
namespace {

constexpr int kAttempts = 100;

// A file this call created, known by its inode, so that a file someone else
// has since put under its name is never removed.
struct OwnFile {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
};

void removeIfOwn(const OwnFile& file) {
    struct stat st {};
    if (::lstat(file.path.c_str(), &st) == 0 && st.st_dev == file.device && st.st_ino == file.inode)
        ::unlink(file.path.c_str());
}

// A descriptor of a new file at path, never of one that exists; -1 with errno.
int createExclusively(const std::string& path, OwnFile& own) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        ::unlink(path.c_str());  // just created, still ours
        return -1;
    }
    own = {path, st.st_dev, st.st_ino};
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// Every byte written, flushed and the descriptor closed, each without error.
bool fillAndClose(int fd, std::string_view bytes) {
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Linux frees the descriptor even when close is interrupted, and fsync has already flushed.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    return written && closed;
}

std::string scratchPath(const std::string& folder) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".saving-";
    for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
    return Files::join(folder, name);
}

bool isOneOf(int error, std::initializer_list<int> errors) { return std::ranges::find(errors, error) != errors.end(); }

enum class Naming { Named, NameTaken, Unsupported, Failed };

Naming outcome(int result, std::initializer_list<int> unsupported) {
    if (result == 0) return Naming::Named;
    if (errno == EEXIST) return Naming::NameTaken;
    return isOneOf(errno, unsupported) ? Naming::Unsupported : Naming::Failed;
}

Naming writeExclusively(const std::string& path, std::string_view bytes) {
    OwnFile file;
    const int fd = createExclusively(path, file);
    if (fd < 0) return errno == EEXIST ? Naming::NameTaken : Naming::Failed;
    if (fillAndClose(fd, bytes)) return Naming::Named;
    removeIfOwn(file);
    return Naming::Failed;
}

enum class Way { Link, Rename, WriteInPlace };

Naming nameByLink(const NamingCalls& calls, const std::string& scratch, const std::string& path) {
    // FAT, exFAT and many FUSE mounts have no hard links.
    return outcome(calls.link(scratch.c_str(), path.c_str()), {EPERM, EOPNOTSUPP, ENOSYS});
}

Naming nameByRename(const NamingCalls& calls, const std::string& scratch, const std::string& path) {
    return outcome(calls.renameNoReplace(scratch.c_str(), path.c_str()), {EINVAL, EOPNOTSUPP, ENOSYS});
}

// The first way this folder allows, tried on the empty scratch file under
// another scratch name before any byte is written: where the folder has
// neither, the bytes then go once, straight under their name, and need room
// there only once. Nothing when a way fails for another reason.
std::optional<Way> namingWay(const std::string& folder, OwnFile& scratch, const NamingCalls& calls) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string trial = scratchPath(folder);
        switch (nameByLink(calls, scratch.path, trial)) {
            case Naming::Named: removeIfOwn({trial, scratch.device, scratch.inode}); return Way::Link;
            case Naming::NameTaken: continue;
            case Naming::Failed: return std::nullopt;
            case Naming::Unsupported: break;
        }
        switch (nameByRename(calls, scratch.path, trial)) {
            case Naming::Named: scratch.path = std::move(trial); return Way::Rename;
            case Naming::NameTaken: continue;
            case Naming::Failed: return std::nullopt;
            case Naming::Unsupported: return Way::WriteInPlace;
        }
    }
    return std::nullopt;
}

int hardLink(const char* scratch, const char* final) { return ::link(scratch, final); }
int renameNoReplace(const char* scratch, const char* final) {
    return ::renameat2(AT_FDCWD, scratch, AT_FDCWD, final, RENAME_NOREPLACE);
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

NamingCalls systemNamingCalls() { return {hardLink, renameNoReplace}; }

std::optional<std::string> writeNewFile(const std::string& folder, std::string_view bytes,
                                        const std::function<std::string()>& freshPath, const NamingCalls& calls) {
    OwnFile scratch;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kAttempts; ++attempt)
        if ((fd = createExclusively(scratchPath(folder), scratch)) < 0 && errno != EEXIST) return std::nullopt;
    if (fd < 0) return std::nullopt;
    const std::optional<Way> way = namingWay(folder, scratch, calls);
    bool ready = false;
    if (way == Way::Link || way == Way::Rename) {
        ready = fillAndClose(fd, bytes);
    } else {
        ::close(fd);
        // Unused where nothing can name it: the card's room is for the bytes under their own name.
        removeIfOwn(scratch);
        ready = way.has_value();
    }
    std::optional<std::string> named;
    for (int attempt = 0; ready && !named && attempt < kAttempts; ++attempt) {
        std::string path = freshPath();
        const Naming result = way == Way::Link     ? nameByLink(calls, scratch.path, path)
                              : way == Way::Rename ? nameByRename(calls, scratch.path, path)
                                                   : writeExclusively(path, bytes);
        if (result == Naming::Named) named = std::move(path);
        else if (result != Naming::NameTaken) break;
    }
    // Gone already where it was renamed or never used; otherwise still ours to remove.
    removeIfOwn(scratch);
    if (named) syncFolder(folder);  // makes the new name durable too
    return named;
}

}  // namespace engine
