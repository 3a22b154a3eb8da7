#pragma once
#include <string>
#include <vector>

namespace engine {

// Diagnostic lines: printed to stdout and kept so tests can read them.
class Console {
public:
    void print(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
};

}  // namespace engine
