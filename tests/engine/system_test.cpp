/*
 * Drives a headless engine through the services it offers for opening web addresses and for ending
 * the run. The address tests compare what openURL returns with what reaches the opener and what
 * openedUrls records. The exit test starts timers and advances the clock to see which of them
 * still run once an exit has been requested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "headless_engine.h"

namespace fs = std::filesystem;

namespace {

class SystemServices : public engine_testing::HeadlessEngine, public ::testing::Test {};

}  // namespace

TEST_F(SystemServices, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    engine.system().setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c :
         {Case{"https://example.org/book", true}, Case{"http://example.org/?a=1&b=2", true},
          Case{"ftp://example.org/", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"mailto:a@example.org", false}, Case{"https://example.org/a b", false},
          Case{"https://x.org/'$(reboot)'", false}, Case{"", false}, Case{"example.org", false}}) {
        EXPECT_EQ(engine.system().openURL(c.url), c.opens) << c.url;
        if (!c.opens) {
            // A refusal has to be visible too: the console line carries the address exactly as it
            // was passed in.
            EXPECT_TRUE(engine.console().contains(std::string("refused to open address: ") + c.url));
        }
    }
    const std::vector<std::string> web{"https://example.org/book", "http://example.org/?a=1&b=2"};
    EXPECT_EQ(opened, web);
    EXPECT_EQ(engine.system().openedUrls(), web);
}

TEST_F(SystemServices, HeadlessRunsRecordAddressesAndOpenNothing) {
    // A stand-in for the desktop's opener that leaves a mark when it runs.
    const std::string bin = folder.sub("bin"), mark = folder.sub("opened");
    fs::create_directory(bin);
    for (const char* opener : {"xdg-open", "open"}) {
        std::ofstream(bin + "/" + opener) << "#!/bin/sh\necho \"$1\" > '" << mark << "'\n";
        // A PATH search runs only executable files, so without this bit a missing mark would prove
        // nothing.
        fs::permissions(bin + "/" + opener, fs::perms::owner_all);
    }
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    EXPECT_TRUE(engine.system().openURL("https://example.org/"));
    // The opener runs in a process of its own; give it time to leave its mark.
    for (int i = 0; i < 30 && !fs::exists(mark); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", savedPath.c_str(), 1);
    // The loop above gives up after 30 waits of 10 ms, so passing costs at least 300 ms.
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_EQ(engine.system().openedUrls(), std::vector<std::string>{"https://example.org/"});
}

TEST_F(SystemServices, AfterAnExitRequestNoTimerFires) {
    std::vector<std::string> fired;
    engine.performWithDelay(10, [&] {
        fired.push_back("asks to exit");
        engine.system().requestExit();
    });
    // Due at 10 like the timer that asks to exit, but started after it, so the request has to stop
    // a timer already due.
    engine.performWithDelay(10, [&] { fired.push_back("due with it"); });
    engine.performWithDelay(50, [&] { fired.push_back("later"); });
    engine.advance(100);
    EXPECT_EQ(fired, std::vector<std::string>{"asks to exit"});
    EXPECT_TRUE(engine.system().exitRequested());
    // An id of 0 means that no timer was started.
    EXPECT_EQ(engine.performWithDelay(0, [&] { fired.push_back("after"); }), 0u);
    engine.frame(engine::Engine::kFrameMs);
    EXPECT_EQ(fired.size(), 1u);
}
