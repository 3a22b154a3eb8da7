#pragma once

namespace engine {

// A write past the process's file-size limit (ulimit -f) fails with EFBIG,
// as a full disk fails, instead of the limit's signal ending the process in
// the middle of it. For the whole process: the program calls it once at start.
void failWritesPastTheFileSizeLimit();

}  // namespace engine
