#include "stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;
int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm, previousInt;

extern "C" void onStopSignal(int signal) {
    const int savedErrno = errno;
    received = signal;
    const char byte = 1;
    // Non-blocking: a burst of signals never blocks the handler.
    [[maybe_unused]] const auto written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> wake) : wake_(std::move(wake)) {
    received = 0;
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    listener_ = std::thread([this] {
        pollfd pipeEnd{pipeEnds[0], POLLIN, 0};
        while (poll(&pipeEnd, 1, -1) < 0 && errno == EINTR) {
        }
        if (received && wake_) wake_();
    });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // other system calls go on as if nothing happened
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals() {
    if (!listener_.joinable()) return;
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    // Ends the listener if no signal did; a byte from a signal is already there otherwise.
    const char byte = 0;
    [[maybe_unused]] const auto written = write(pipeEnds[1], &byte, 1);
    listener_.join();
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

int stopSignal() { return received; }

int stopExitCode() { return 128 + received; }

bool awaitInputOrStop(int fd) {
    // A negative descriptor (no StopSignals) is one poll leaves out.
    pollfd ends[2] = {{fd, POLLIN, 0}, {pipeEnds[0], POLLIN, 0}};
    while (poll(ends, 2, -1) < 0)
        if (errno != EINTR) return true;  // the read that follows says what is wrong
    return ends[1].revents == 0;
}

}  // namespace engine
