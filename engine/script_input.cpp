#include "script_input.h"

#include <unistd.h>

#include <cerrno>

#include "stop_signals.h"

namespace engine {

ScriptInput::int_type ScriptInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (awaitInputOrStop(fd_)) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        // A descriptor left non-blocking by whoever gave it is waited on again.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
}

}  // namespace engine
