/*
 * Judges a folder by a single lstat, which sees a link as a link, and closes an open one with
 * chmod while still answering false.
 */
#include "capture/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace book {

bool isPrivateFolder(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) == 0) return true;
    ::chmod(path.c_str(), 0700);
    return false;
}

}  // namespace book
