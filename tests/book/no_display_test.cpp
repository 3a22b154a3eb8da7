// The book started for a window where none can be shown: it says which
// display it looked for and how to run it under Xvfb, and ends at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/book_program.h"
#include "tests/support/temp_folder.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// No X server has this display (its socket would be /tmp/.X11-unix/X4093).
constexpr const char* kDisplayNobodyServes = ":4093";

struct Case {
    const char* name;
    std::vector<std::string> environment;  // NAME=VALUE; no other display or video driver
    const char* lookedFor;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class NoDisplay : public ::testing::TestWithParam<Case> {};

// The child's exit code, or nothing when it still runs at the deadline (it is ended then).
std::optional<int> exitWithin(pid_t child, std::chrono::seconds deadline) {
    for (auto until = std::chrono::steady_clock::now() + deadline; std::chrono::steady_clock::now() < until;) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    testing_support::waitForChild(child);
    return std::nullopt;
}

TEST_P(NoDisplay, SaysSoAndEndsAtOnce) {
    using namespace std::chrono_literals;
    const Case c = GetParam();
    testing_support::TempFolder folder;
    testing_support::BookProgram book;
    book.args = {"--documents", folder.sub("documents"), "--temporary", folder.sub("temporary"),
                 "--pictures",  folder.sub("pictures")};
    // The case's own; the rest empty, which is unset to SDL, X and Wayland alike.
    book.environment = c.environment;
    for (const std::string name : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="})
        if (std::none_of(c.environment.begin(), c.environment.end(),
                         [&name](const std::string& own) { return own.starts_with(name); }))
            book.environment.push_back(name);
    // Where no session bus runs, none is started through the display named
    // (libdbus leaks while autolaunching one).
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) book.environment.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    book.output = folder.sub("output.txt");

    const std::optional<int> code = exitWithin(book.start(), 30s);
    const std::string said = readAll(book.output);
    EXPECT_EQ(code, std::optional<int>(1)) << said;
    EXPECT_NE(said.find(std::string("no display: ") + c.lookedFor), std::string::npos) << said;
    const std::string program = BOOK_BINARY_DIR "/colouring-book";
    EXPECT_NE(said.find("xvfb-run -s '-screen 0 1280x960x24' " + program + "\n"), std::string::npos) << said;
    EXPECT_NE(said.find(program + " --headless --script FILE"), std::string::npos) << said;
    // Nothing of the book started: main's first file was never made.
    EXPECT_FALSE(std::filesystem::exists(folder.sub("documents/zrnVars.json")));
}

INSTANTIATE_TEST_SUITE_P(WindowRuns, NoDisplay,
                         ::testing::Values(Case{"NoneNamed", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                                           Case{"NamedDisplayNobodyServes",
                                                {std::string("DISPLAY=") + kDisplayNobodyServes},
                                                "could not open DISPLAY=:4093"},
                                           Case{"OffScreenDriver",
                                                {"SDL_VIDEODRIVER=offscreen"},
                                                "SDL_VIDEODRIVER=offscreen shows no window"},
                                           Case{"DummyDriverAskedWithADisplayNamed",
                                                {"SDL_VIDEODRIVER=dummy",
                                                 std::string("DISPLAY=") + kDisplayNobodyServes},
                                                "SDL_VIDEODRIVER=dummy shows no window"}),
                         [](const auto& noDisplayCase) { return std::string(noDisplayCase.param.name); });

}  // namespace
