#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

extern char** environ;

namespace testing_support {

// The program itself, colouring-book, as a child process.
struct BookProgram {
    std::vector<std::string> args;         // after the program's name
    std::vector<std::string> environment;  // NAME=VALUE, in place of this process's value of NAME
    std::optional<rlim_t> fileSizeLimit;   // RLIMIT_FSIZE in bytes, as `ulimit -f` sets it
    std::string output;                    // standard output and error, a file
    int input = -1;                        // standard input when set (this descriptor stays open here)

    pid_t start() const {
        const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
        std::vector<std::string> env = environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const auto& own : environment) replaced = replaced || nameOf(own) == nameOf(entry);
            if (!replaced) env.push_back(entry);
        }
        std::string program = BOOK_BINARY_DIR "/colouring-book";
        std::vector<std::string> argStrings{program};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv, envp;
        for (auto& a : argStrings) argv.push_back(a.data());
        for (auto& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        // Only async-signal-safe calls after the fork.
        return startChild([&] {
            if (fileSizeLimit) {
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 126;
            }
            ::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it, whatever this process does
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) return 126;
            if (input >= 0 && ::dup2(input, 0) < 0) return 126;
            ::execve(argv[0], argv.data(), envp.data());
            return 127;
        });
    }
    // Its exit code; 128 + the signal when a signal ended it.
    int run() const { return waitForChild(start()); }
};

}  // namespace testing_support
