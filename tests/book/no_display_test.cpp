// The book started for a window where none can be shown: it says which
// display it looked for and how to run it under Xvfb, and ends at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

extern char** environ;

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
    std::vector<std::string> environment;  // besides the test's own, less any display or video driver
    const char* lookedFor;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class NoDisplay : public ::testing::TestWithParam<Case> {};

TEST_P(NoDisplay, SaysSoAndEndsAtOnce) {
    const Case c = GetParam();
    testing_support::TempFolder folder;
    const std::string program = BOOK_BINARY_DIR "/colouring-book";
    std::vector<std::string> args{
        program,      "--documents",         folder.sub("documents"), "--temporary", folder.sub("temporary"),
        "--pictures", folder.sub("pictures")};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("SDL_VIDEODRIVER="))
            env.push_back(entry);
    }
    env.insert(env.end(), c.environment.begin(), c.environment.end());
    // Where no session bus runs, none is started through the display named
    // (libdbus leaks while autolaunching one).
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) env.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const std::string out = folder.sub("stdout.txt"), err = folder.sub("stderr.txt");
    const int status = testing_support::runInChild([&] {
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // A book that runs on with no window to show is ended by the alarm.
        ::alarm(30);
        ::execve(argv[0], argv.data(), envp.data());
        return 127;
    });
    const std::string errors = readAll(err);
    EXPECT_EQ(status, 1) << errors << readAll(out);
    EXPECT_NE(errors.find(std::string("no display: ") + c.lookedFor), std::string::npos) << errors;
    EXPECT_NE(errors.find("xvfb-run -s '-screen 0 1280x960x24' " + program + "\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find(program + " --headless --script FILE"), std::string::npos) << errors;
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
