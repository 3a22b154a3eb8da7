#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace book {

// Whether path opens for reading as anything but a folder. Never waits: a
// FIFO without a writer opens at once.
bool opensForReading(const std::string& path);

// The whole content of a regular file of at most maxBytes, or nothing: when
// it cannot be opened for reading, or is a FIFO, a device, a folder or
// larger. Never waits on the file, and stops reading just past maxBytes.
std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace book
