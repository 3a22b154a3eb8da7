#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The system calls that give a finished scratch file its final name, as
// link(2) and renameat2(2) with RENAME_NOREPLACE: 0, or -1 with errno.
// Tests put in calls that fail as a filesystem without them does.
struct NamingCalls {
    int (*link)(const char* scratch, const char* final);
    int (*renameNoReplace)(const char* scratch, const char* final);
};
NamingCalls systemNamingCalls();

// Writes bytes into folder as a new file and gives its path: the first name
// from freshPath (a path in folder) that no file has, so no file is ever
// replaced. The file takes its name only once every byte is written, flushed
// and closed: in a scratch file of this process's own (created exclusively),
// then hard-linked, or where the folder has no hard links renamed without
// replacing. Where it has neither (found out on the empty scratch file, before
// any byte is written), the bytes are written once, straight into a name
// created exclusively, so they need room only once. Nothing: on any failure
// (a full disk, the file-size limit), leaving no file behind; files this call
// did not create are never written or removed.
std::optional<std::string> writeNewFile(const std::string& folder, std::string_view bytes,
                                        const std::function<std::string()>& freshPath,
                                        const NamingCalls& calls = systemNamingCalls());

}  // namespace engine
