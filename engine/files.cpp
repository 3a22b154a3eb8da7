/*
 * Settles where the app keeps its files: an override wins, then environment variables, then fixed
 * fallbacks. The constructor does this once, and the path methods join names onto the stored
 * results. Environment variables that are set but empty count as unset.
 */
#include "files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace engine {
namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/tmp";
}

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string folderName(const std::string& appName) {
    std::string name;
    // "Colouring Book" gives "colouring-book". The unsigned char cast matters because tolower is
    // undefined for negative values.
    for (char c : appName) name += (c == ' ') ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

TemporaryFolder openTemporaryFolder(const std::string& named, const std::string& appName) {
    if (!named.empty()) return TemporaryFolder::named(named);
    // The user id keeps users who share /tmp apart: for user 1000 without XDG_RUNTIME_DIR,
    // "/tmp/colouring-book-1000".
    return TemporaryFolder::atUsualPlace(envOr("XDG_RUNTIME_DIR", "/tmp") + "/" + folderName(appName) + "-" +
                                         std::to_string(::getuid()));
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string Files::join(const std::string& folder, const std::string& file) {
    if (folder.empty()) return file;
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

bool Files::makeFolders(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    std::string partial;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        // For "/a/b" this makes "/a", then "/a/b"; i > 0 skips the leading slash, whose prefix
        // would be empty.
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            partial = path.substr(0, i);
            if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    // EEXIST was accepted above even for a plain file, so only this check proves the path is a
    // folder.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Files::xdgPicturesFolder() {
    // What `xdg-user-dir PICTURES` reads: XDG_PICTURES_DIR in user-dirs.dirs.
    if (const char* direct = std::getenv("XDG_PICTURES_DIR"); direct && *direct) return direct;
    const std::string home = homeFolder();
    std::ifstream dirs(envOr("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value.replace(0, 5, home);
        // An entry naming the home folder itself is passed over, so pictures don't land loose in
        // it; the search goes on and may end at the default below.
        if (!value.empty() && value != home && value != home + "/") return value;
    }
    return home + "/Pictures";
}

// temporary_ is built from folders_.temporary, so folders_ must stay declared first. The path
// actually opened is then written back for temporaryPath.
Files::Files(Folders overrides, const std::string& appName)
    : folders_(std::move(overrides)), temporary_(openTemporaryFolder(folders_.temporary, appName)) {
    const std::string home = homeFolder();
    const std::string name = folderName(appName);
    if (folders_.documents.empty()) folders_.documents = envOr("XDG_DATA_HOME", home + "/.local/share") + "/" + name;
    folders_.temporary = temporary_.path();
    if (folders_.pictures.empty()) folders_.pictures = xdgPicturesFolder() + "/" + appName;
    if (folders_.resources.empty()) folders_.resources = ".";
    makeFolders(folders_.documents, 0700);
}

std::string Files::newPicturePath(const std::string& extension) const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &tm);
    // The stamp counts whole seconds, so a second picture within one second finds its name taken
    // and gets " (2)" before the extension.
    for (int n = 1;; ++n) {
        std::string file = std::string("Picture ") + stamp + (n > 1 ? " (" + std::to_string(n) + ")" : "") + extension;
        std::string path = join(folders_.pictures, file);
        if (!exists(path)) return path;
    }
}

}  // namespace engine
