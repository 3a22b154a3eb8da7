#include "console.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Console::print(const std::string& line) {
    lines_.push_back(line);
    if (echo_) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }
}

bool Console::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
