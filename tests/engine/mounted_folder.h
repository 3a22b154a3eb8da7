/*
 * Gives a test a real filesystem of a chosen kind on a folder, by the mount call for tmpfs and by
 * command-line tools for exFAT. Each factory fills a local object step by step and leaves through
 * refuse() at the first step that fails. The object records what has been reached, and its
 * destructor undoes just that, so callers check mounted() before using the folder.
 */
#pragma once
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine_testing {

// A filesystem mounted on a folder for one test and unmounted with it.
// Where this machine does not allow it, mounted() is false and whyNot() says why.
class MountedFolder {
public:
    // A tmpfs of that size ("64k").
    static MountedFolder tmpfs(const std::string& at, const std::string& size) {
        MountedFolder folder(at);
        if (::geteuid() != 0) return folder.refuse("mounting needs root");
        std::filesystem::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
            return folder.refuse("this machine refuses a tmpfs mount");
        folder.mounted_ = true;
        return folder;
    }

    // An exFAT memory card: a fresh image on a loop device, through FUSE.
    static MountedFolder exfatCard(const std::string& image, const std::string& at) {
        MountedFolder folder(at);
        if (::geteuid() != 0) return folder.refuse("mounting needs root");
        if (!shell("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup"))
            return folder.refuse("mkfs.exfat, mount.exfat-fuse or losetup is missing (exfatprogs, exfat-fuse)");
        if (!shell("truncate -s 8M '" + image + "' && mkfs.exfat '" + image + "'"))
            return folder.refuse("mkfs.exfat failed");
        // Stored at once, so that if a later step refuses, the returned object still detaches the
        // device.
        folder.loopDevice_ = firstWordOf("losetup --find --show '" + image + "' 2>/dev/null");
        if (folder.loopDevice_.empty()) return folder.refuse("no loop device here");
        std::filesystem::create_directories(at);
        if (!shell("mount.exfat-fuse '" + folder.loopDevice_ + "' '" + at + "'"))
            return folder.refuse("FUSE mounts are refused here");
        folder.mounted_ = true;
        return folder;
    }

    // Both factories return through this when they refuse. The source is reset because a
    // moved-from string has no guaranteed value: without the clear, the device could be detached
    // twice, and without the flag, the folder unmounted twice.
    MountedFolder(MountedFolder&& other) noexcept
        : at_(std::move(other.at_)),
          loopDevice_(std::move(other.loopDevice_)),
          whyNot_(std::move(other.whyNot_)),
          mounted_(other.mounted_) {
        other.mounted_ = false;
        other.loopDevice_.clear();
    }
    MountedFolder& operator=(MountedFolder&&) = delete;
    ~MountedFolder() {
        // MNT_DETACH takes the mount off the folder even while files on it are open. The unmount
        // comes before the loop device is let go, since the filesystem sits on it.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
        if (!loopDevice_.empty()) shell("losetup -d '" + loopDevice_ + "'");
    }

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }

private:
    explicit MountedFolder(std::string at) : at_(std::move(at)) {}
    // Moves nothing itself; the caller's return statement builds the result from the reference.
    MountedFolder&& refuse(std::string reason) {
        whyNot_ = std::move(reason);
        return std::move(*this);
    }
    static bool shell(const std::string& command) {
        // The parentheses make the redirection cover the whole && chain, not just its last
        // command.
        return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0;
    }
    static std::string firstWordOf(const std::string& command) {
        std::FILE* out = ::popen(command.c_str(), "r");
        if (!out) return {};
        // 255 characters and the closing zero fill the array. No output leaves an empty string,
        // which exfatCard() takes as no device.
        char word[256] = {};
        const bool read = std::fscanf(out, "%255s", word) == 1;
        ::pclose(out);
        return read ? word : "";
    }

    std::string at_;
    std::string loopDevice_;
    std::string whyNot_;
    bool mounted_ = false;
};

}  // namespace engine_testing
