#pragma once
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "engine/file_size_limit.h"

namespace testing_support {

// Starts body in a child process (a copy of this one) and gives its pid.
// The child ends with body's result, without running this process's exit code.
inline pid_t startChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

// The child's exit code; 128 + the signal when a signal ended it.
inline int waitForChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline int runInChild(const std::function<int()>& body) { return waitForChild(startChild(body)); }

// body in a child whose files may grow to bytes, writes past that failing as
// in the program; 126 when the limit cannot be set.
inline int runInChildUnderFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
    return runInChild([&] {
        engine::failWritesPastTheFileSizeLimit();
        const rlimit limit{bytes, bytes};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : 126;
    });
}

// Another user of the machine (nobody), for tests that run as root.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Makes this process the other user for good; only root can.
inline bool becomeOtherUser() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kOtherGroup, kOtherGroup, kOtherGroup) == 0 &&
           ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0;
}

}  // namespace testing_support
