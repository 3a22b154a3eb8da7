#pragma once
#include <string>

namespace book {

// Whether only this user can have put files in the folder: a real folder (not
// a link), owned by this user, closed to everyone else. A folder of ours left
// open is closed again, but not trusted for what it may already hold.
bool isPrivateFolder(const std::string& path);

}  // namespace book
