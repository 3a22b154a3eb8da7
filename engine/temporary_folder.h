#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The app's temporary folder, held open: a file is read or deleted by its name
// in that very folder, never through a link and never in a folder that was
// put in its place later. Only a folder that was private before the app used
// it (or that the app made) is read or written at all.
class TemporaryFolder {
public:
    // The app's usual folder: made when missing and used when private;
    // otherwise a fresh private folder next to it takes its place, removed
    // again when this goes (see the destructor).
    static TemporaryFolder atUsualPlace(const std::string& path);
    // A folder the user named: made when missing, otherwise taken as it is,
    // its mode left alone, and trusted only when it is private.
    static TemporaryFolder named(const std::string& path);

    // A fresh folder goes with the app's files in it: regular files and
    // links of this user (a link goes, not what it leads to). Anything else,
    // which the app never makes, keeps it. Other folders stay as they are.
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // Trusted from the start and still private: a real folder of this user,
    // closed to everyone else.
    bool isPrivate() const;
    // The content of a regular file of this user, at most maxBytes, in a
    // private folder; nothing otherwise. A special file is never waited on.
    std::optional<std::vector<std::uint8_t>> readFile(const std::string& name, std::size_t maxBytes) const;
    // Deletes the entry of that name in a private folder; a link goes, not
    // what it leads to. A missing entry is no error.
    void removeFile(const std::string& name) const;

private:
    TemporaryFolder(std::string path, int descriptor, bool fresh = false)
        : path_(std::move(path)), descriptor_(descriptor), fresh_(fresh) {}
    void removeFresh() const;

    std::string path_;
    int descriptor_;  // -1 where the folder is not trusted
    bool fresh_;      // made for this run alone
};

}  // namespace engine
