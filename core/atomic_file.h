#pragma once
#include <string>

namespace book {

// Replaces path's content in one step (temporary file in the same folder,
// flushed, then renamed), so a crash mid-write never leaves a truncated file.
// False, leaving the old file as it was, on failure.
bool writeFileAtomically(const std::string& path, const std::string& content);

// The same, only where the file may be written: a missing file is created, an
// existing one replaced only when it is a regular file that opens for writing.
// False, leaving whatever is there as it is, otherwise (a file of another
// user or of mode 000, a FIFO, a device, a folder).
bool replaceWritableFile(const std::string& path, const std::string& content);

}  // namespace book
