#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Console;

// Services of the operating system that are not drawing, sound or files.
class System {
public:
    explicit System(Console& console) : console_(console) {}

    // http and https only; others are refused. Opened through SDL unless a
    // tester's opener is set (headless runs record and open nothing).
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    void hideStatusBar() { statusBarHidden_ = true; }
    bool statusBarHidden() const { return statusBarHidden_; }
    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }

    // Asks the app to end; the engine stops firing timers at once.
    void requestExit();
    bool exitRequested() const { return exitRequested_; }
    void onExit(std::function<void()> hook) { exitHook_ = std::move(hook); }

private:
    Console& console_;
    std::vector<std::string> opened_;
    std::function<bool(const std::string&)> opener_;
    std::function<void()> exitHook_;
    bool statusBarHidden_ = false, multitouch_ = false, exitRequested_ = false;
};

}  // namespace engine
