// A window run starts its video only on a driver that shows a window, and
// tries a display that is there but busy again.
#include "engine/window_video.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Drivers = std::vector<std::string>;

// What SDL 2.26 on Debian offers, in its order.
const Drivers kDebianDrivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};

TEST(WindowDrivers, NeverOneThatShowsNoWindow) {
    struct Case {
        engine::DisplayEnvironment environment;
        Drivers tried;
    };
    const Case cases[] = {
        {{"", "", ""}, {"x11", "wayland", "KMSDRM"}},
        {{"", ":0", ""}, {"x11"}},  // a busy display named is waited for, not stood in for
        {{"", "", "wayland-0"}, {"wayland"}},
        {{"", ":0", "wayland-0"}, {"x11", "wayland"}},
        {{"offscreen", ":0", ""}, {}},
        {{"Dummy", "", ""}, {}},  // SDL takes names in any letter case
        {{"evdev,offscreen,dummy", "", ""}, {}},
        {{"offscreen,x11", "", ""}, {"x11"}},
        {{"wayland,,x11", ":0", ""}, {"wayland", "x11"}},  // the order asked for
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::windowDrivers(c.environment, kDebianDrivers), c.tried)
            << "SDL_VIDEODRIVER=" << c.environment.askedDrivers << " DISPLAY=" << c.environment.x11
            << " WAYLAND_DISPLAY=" << c.environment.wayland;
}

// An X server of its own (Xvfb), that takes at most 64 clients.
class SmallXServer {
public:
    SmallXServer() {
        int ready[2];
        if (::pipe(ready) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd,        "-maxclients", "64",         "-nolisten",
                                      "tcp",  "-noreset",   "-screen", "0",           "1024x768x24"};
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (pid_ > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (!number.empty()) display_ = std::stoi(number);
    }
    ~SmallXServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    SmallXServer(const SmallXServer&) = delete;
    SmallXServer& operator=(const SmallXServer&) = delete;

    int display() const { return display_; }  // -1 when it did not start

    // A connection the server counts as a client (its setup answered), or -1
    // when the server refuses it.
    int connectClient() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", display_);
        // Little-endian, protocol 11.0, no authorisation; the answer's first byte is 1 on success.
        const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        unsigned char status = 0;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::write(fd, setup, sizeof setup) != ssize_t(sizeof setup) || ::read(fd, &status, 1) != 1 || status != 1) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

private:
    pid_t pid_ = 0;
    int display_ = -1;
};

// The server refuses the window's connections at first; they are tried
// again, and the window comes up on it once clients leave, not off screen.
TEST(WindowVideo, DisplayAtItsLimitOfClientsIsWaitedFor) {
    SmallXServer server;
    if (server.display() < 0) GTEST_SKIP() << "no Xvfb here to start a display on";
    std::vector<int> clients;
    for (int fd; clients.size() < 1024 && (fd = server.connectClient()) >= 0;) clients.push_back(fd);
    ASSERT_LT(clients.size(), 1024u) << "the server never refused a client";

    testing_support::TempFolder folder;
    const pid_t child = testing_support::startChild([&] {
        for (int fd : clients) ::close(fd);  // the server's clients are the parent's
        ::alarm(30);
        setenv("DISPLAY", (":" + std::to_string(server.display())).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // No session bus is started through the display for the test.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
        engine::EngineOptions options;
        options.echoConsole = false;
        options.folders = {folder.sub("documents"), folder.sub("temporary"), BOOK_SOURCE_DIR, folder.sub("pictures")};
        engine::Engine engine(options);
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool onTheServer = engine.hasWindow() && driver && std::string(driver) == "x11";
        if (!onTheServer) {
            std::fprintf(stderr, "video driver %s\n", driver ? driver : "(none)");
            for (const auto& line : engine.console().lines()) std::fprintf(stderr, "%s\n", line.c_str());
        }
        return onTheServer ? 0 : 1;
    });
    std::this_thread::sleep_for(300ms);
    for (int fd : clients) ::close(fd);
    EXPECT_EQ(testing_support::waitForChild(child), 0);
}

}  // namespace
