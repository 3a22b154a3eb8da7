#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// Diagnostic lines: printed to stdout and kept so tests can read them.
class Console {
public:
    void print(const std::string& line);
    // A line that says why the program cannot go on: kept the same, printed to stderr.
    void printError(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    void setEcho(bool echo) { echo_ = echo; }

private:
    void keep(const std::string& line, std::FILE* echoTo);
    std::vector<std::string> lines_;
    bool echo_ = true;
};

}  // namespace engine
