// SIGTERM and SIGINT sent to the program, headless and in a window: it ends
// through its normal exit path (a sanitizer report would change the status),
// at once even while the script it reads from a pipe is silent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Where the signal finds the book: a script in its waits, a script pipe
// that stays open and says nothing more, a window.
enum class Run { ScriptWaits, SilentPipe, Window };

struct Case {
    const char* name;
    int signal;
    Run run;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class StopSignals : public ::testing::TestWithParam<Case> {
protected:
    ~StopSignals() override {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        closeScriptPipe();
    }

    // The book as a child process in folders of its own, its output in a
    // file; its standard input the read end of scriptPipe_ when there is one.
    void start(const std::vector<std::string>& extraArgs, bool window) {
        const std::string program = BOOK_BINARY_DIR "/colouring-book";
        std::vector<std::string> args{
            program,      "--documents",         folder.sub("documents"), "--temporary", folder.sub("temporary"),
            "--pictures", folder.sub("pictures")};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        // Headless needs no display; a window needs a real video driver. Where no
        // session bus runs, none is started through the display for the test
        // (libdbus leaks while autolaunching one). Mesa's software GL driver is
        // unloaded at exit with blocks the leak checker can no longer trace, so
        // a window is checked for memory errors only; the headless runs check
        // leaks on the same exit path.
        std::vector<std::string> env;
        std::string asanOptions = "ASAN_OPTIONS=";
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.starts_with("ASAN_OPTIONS=")) asanOptions = entry + ":";
            else if (!entry.starts_with(window ? "SDL_VIDEODRIVER=" : "DISPLAY=")) env.push_back(entry);
        }
        env.push_back(window ? asanOptions + "detect_leaks=0" : asanOptions);
        if (window && !std::getenv("DBUS_SESSION_BUS_ADDRESS")) env.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        for (auto& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = folder.sub("output.txt");
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (scriptPipe_[0] >= 0) posix_spawn_file_actions_adddup2(&actions, scriptPipe_[0], 0);
        ASSERT_EQ(posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    bool awaitFile(const std::string& path) {
        for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
            if (fs::exists(path)) return true;
            if (waitpid(child_, &status_, WNOHANG) == child_) {
                child_ = 0;
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The child's exit status, or nothing when it is still running at the deadline.
    std::optional<int> awaitExit(std::chrono::seconds deadline) {
        for (auto until = std::chrono::steady_clock::now() + deadline; std::chrono::steady_clock::now() < until;) {
            if (child_ == 0 || waitpid(child_, &status_, WNOHANG) == child_) {
                child_ = 0;
                return status_;
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    std::string output() const {
        std::ifstream in(folder.sub("output.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void closeScriptPipe() {
        for (int& end : scriptPipe_) {
            if (end >= 0) close(end);
            end = -1;
        }
    }

    testing_support::TempFolder folder;
    pid_t child_ = 0;
    int status_ = 0;
    int scriptPipe_[2] = {-1, -1};
};

TEST_P(StopSignals, EndTheBookThroughItsNormalExit) {
    const Case c = GetParam();
    if (c.run == Run::Window && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display for a window";
    const std::string ready = folder.sub("ready.json");
    if (c.run == Run::Window) {
        // The variables file is written once start-up has the signals in hand;
        // the short pause lets the window's loop take over.
        start({}, true);
        ASSERT_TRUE(awaitFile(folder.sub("documents/zrnVars.json"))) << output();
        std::this_thread::sleep_for(500ms);
    } else if (c.run == Run::ScriptWaits) {
        // The script is in its waits, years of book time, once the state is written.
        const std::string script = folder.sub("script.txt");
        std::ofstream lines(script);
        lines << "state " << ready << "\n";
        for (int day = 0; day < 2000; ++day) lines << "wait 86400000\n";
        lines.close();
        start({"--headless", "--script", script}, false);
        ASSERT_TRUE(awaitFile(ready)) << output();
    } else {
        // One line through the pipe, then silence: the book waits for the next.
        ASSERT_EQ(pipe2(scriptPipe_, O_CLOEXEC), 0);
        const std::string line = "state " + ready + "\n";
        ASSERT_EQ(write(scriptPipe_[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        start({"--headless", "--script", "-"}, false);
        ASSERT_TRUE(awaitFile(ready)) << output();
    }
    ASSERT_EQ(kill(child_, c.signal), 0);
    const auto status = awaitExit(c.run == Run::SilentPipe ? 5s : 10s);
    closeScriptPipe();  // a book still reading ends now, and the test with it
    ASSERT_TRUE(status.has_value()) << c.name << " did not end the book in time";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n" << output();
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.signal) << output();
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, StopSignals,
                         ::testing::Values(Case{"SIGTERM_headless", SIGTERM, Run::ScriptWaits},
                                           Case{"SIGINT_headless", SIGINT, Run::ScriptWaits},
                                           Case{"SIGTERM_silent_pipe", SIGTERM, Run::SilentPipe},
                                           Case{"SIGINT_silent_pipe", SIGINT, Run::SilentPipe},
                                           Case{"SIGTERM_window", SIGTERM, Run::Window},
                                           Case{"SIGINT_window", SIGINT, Run::Window}),
                         [](const auto& signalCase) { return std::string(signalCase.param.name); });

}  // namespace
