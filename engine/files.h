#pragma once
#include <string>

#include "temporary_folder.h"

namespace engine {

// The folders the app may use. Each can be overridden (tests use their own).
struct Folders {
    std::string documents;  // kept between runs
    std::string temporary;  // the app's own: see TemporaryFolder
    std::string resources;  // holds images/ and audio/
    std::string pictures;   // the photo library: a folder of the book's own
};

class Files {
public:
    // Empty fields take the desktop defaults (XDG folders); folders are created.
    Files(Folders overrides, const std::string& appName);
    const Folders& folders() const { return folders_; }
    const TemporaryFolder& temporaryFolder() const { return temporary_; }
    std::string documentsPath(const std::string& file) const { return join(folders_.documents, file); }
    std::string temporaryPath(const std::string& file) const { return join(folders_.temporary, file); }
    std::string resourcePath(const std::string& file) const { return join(folders_.resources, file); }
    // A new file name in the photo library that exists nowhere yet.
    std::string newPicturePath(const std::string& extension) const;

    static std::string join(const std::string& folder, const std::string& file);
    static bool makeFolders(const std::string& path, unsigned mode);
    static std::string xdgPicturesFolder();

private:
    Folders folders_;
    TemporaryFolder temporary_;
};

}  // namespace engine
