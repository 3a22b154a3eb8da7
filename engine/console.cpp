/*
 * Keeps a line before looking at the echo switch, so contains also finds lines that were not
 * printed; it matches whole lines only. Echoed lines are flushed at once.
 */
#include "console.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Console::print(const std::string& line) { keep(line, stdout); }

void Console::printError(const std::string& line) { keep(line, stderr); }

void Console::keep(const std::string& line, std::FILE* echoTo) {
    lines_.push_back(line);
    if (echo_) {
        std::fprintf(echoTo, "%s\n", line.c_str());
        std::fflush(echoTo);
    }
}

bool Console::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
