/*
 * Sets SIGXFSZ to ignored, which programs started later inherit.
 */
#include "file_size_limit.h"

#include <csignal>

namespace engine {

void failWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
