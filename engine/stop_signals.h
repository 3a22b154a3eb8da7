#pragma once
#include <functional>
#include <thread>

namespace engine {

// SIGTERM and SIGINT ask the app to end, as closing its window does. The
// handler only records the signal and writes a byte to a pipe; a thread of
// its own hears the pipe and calls wake (outside the handler, so wake may
// push an event that ends a blocking wait). The loops check stopSignal();
// a read waits with awaitInputOrStop. The byte stays in the pipe, so the
// pipe tells every later wait too.
// One at a time per process; the destructor puts the previous handlers back.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> wake);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void()> wake_;
    std::thread listener_;
};

// The stop signal received while StopSignals was in place, or 0.
int stopSignal();
// What a process ended by a stop signal exits with: 128 + the signal, as shells report it.
int stopExitCode();
// Waits until fd has bytes to read (or its end or an error) or, while
// StopSignals is in place, a stop signal has come: false for the signal.
bool awaitInputOrStop(int fd);

}  // namespace engine
