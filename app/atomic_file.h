#pragma once
#include <string>

namespace book {

// Replaces path's content in one step (temporary file in the same folder,
// flushed, then renamed), so a crash mid-write never leaves a truncated file.
// False, leaving the old file as it was, on failure.
bool writeFileAtomically(const std::string& path, const std::string& content);

}  // namespace book
