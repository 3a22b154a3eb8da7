#pragma once
#include <array>
#include <streambuf>

namespace engine {

// A script's bytes from a file descriptor (a file, a pipe, a terminal), for
// an istream. A stop signal ends them at once, even while a pipe is silent:
// the read waits on the descriptor and the stop signals' pipe together.
class ScriptInput : public std::streambuf {
public:
    explicit ScriptInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

}  // namespace engine
