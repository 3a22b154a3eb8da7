#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads.h"
#include "alerts.h"
#include "audio.h"
#include "capture.h"
#include "console.h"
#include "device.h"
#include "display.h"
#include "files.h"
#include "renderer.h"
#include "scene.h"
#include "stop_signals.h"
#include "system.h"
#include "timers.h"
#include "transitions.h"

struct SDL_Window;

namespace engine {

struct EngineOptions {
    bool headless = false;  // no window, no sound card: SDL's dummy drivers
    Folders folders;        // empty fields take the desktop defaults
    DeviceInfo device;      // pixelHeight is taken from the window when shown
    std::string appName = "Colouring Book";
    int windowWidth = 1024, windowHeight = 768;
    bool echoConsole = true;
    // SIGTERM and SIGINT end run() and scripts as a closed window does (the
    // program's engine; tests leave the process's signals alone).
    bool endOnStopSignals = false;
    // Resource files that the first frame shows: in a window they are decoded
    // while the platform starts, at the window's size (see ImagePrefetch).
    std::vector<std::string> firstImages;
};

// The engine: one thread, one clock, every platform service.
// A frame: update audio, fire due timers, advance transitions and scene
// effects, then draw when anything changed (in a window).
class Engine {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    double now() const { return nowMs_; }
    bool headless() const { return options_.headless; }

    Console& console() { return console_; }
    SceneManager& scenes() { return scenes_; }
    Audio& audio() { return *audio_; }
    Alerts& alerts() { return alerts_; }
    System& system() { return system_; }
    const Files& files() const { return *files_; }
    const DeviceInfo& device() const { return device_; }
    BannerAds& ads() { return ads_; }
    Capture& capture() { return capture_; }
    Renderer& renderer() { return *renderer_; }

    TimerId performWithDelay(double delayMs, std::function<void()> action, int iterations = 1);
    void cancelTimer(TimerId id) { timers_.cancel(id); }
    bool timerPending(TimerId id) const { return timers_.isPending(id); }
    TransitionId fadeTo(const ObjectPtr& object, double alpha, double timeMs, double delayMs = 0);
    void cancelTransition(TransitionId id) { transitions_.cancel(id); }

    // Key listeners hear every key event in order until one handles it.
    void addKeyListener(std::function<bool(const KeyEvent&)> listener);
    // Input as the platform delivers it (design units). A touch's events go to the objects under the finger;
    // its end ("ended" or "cancelled") also reaches every object that heard it,
    // wherever the finger lifts, even under an alert. A scene change cancels
    // the touches under way before the leaving scene hides.
    void dispatchTouch(TouchPhase phase, double x, double y, std::int64_t finger = 0);
    bool dispatchKey(const std::string& name, const std::string& phase);

    // One frame of dtMs on the engine clock.
    void frame(double dtMs);
    // Steps the clock in frames of kFrameMs (headless and tests).
    void advance(double ms);
    // A window shown on a display, with a renderer that draws in it; never headless.
    bool hasWindow() const { return window_ && renderer_->ok(); }
    // The window's loop on the real clock, until exit or a stop signal.
    // Returns the exit code: 0, or 128 + the stop signal; 1 at once without a window.
    // Between frames it sleeps until input arrives or nextDeadline() comes.
    int run();
    // The engine time of the next frame that has work without any input: a
    // timer falls due, a transition or scene effect moves on (one frame on);
    // none while only input can change anything.
    std::optional<double> nextDeadline() const;

    // What the screen shows: with overlays (alerts, banner), or the scenes alone.
    Stage stage(bool withOverlays) const;
    // What the screen shows depends on nothing else: the screen's own changes
    // (overlays, window) and the views on it with their trees' revisions. A
    // view that is not on the screen, such as a preload, leaves it alone.
    struct StageRevision {
        unsigned long long screen = ~0ull;
        std::vector<std::pair<unsigned long long, unsigned long long>> views;  // serial, tree revision
        bool operator==(const StageRevision&) const = default;
    };
    StageRevision stageRevision() const;
    // Frames that had something new to show: drawn in a window, counted headless too.
    unsigned long long redraws() const { return redraws_; }
    // A PNG of what the screen shows, 2048 x 1536.
    bool screenshot(const std::string& path);

    // Extra fields for the driver's state dump, filled by the app.
    void setStateExtension(std::function<void(nlohmann::json&)> extension) { stateExtension_ = std::move(extension); }
    void extendState(nlohmann::json& state) const;

    // Distance a finger may travel and still tap.
    static constexpr double kTapSlop = 24;

private:
    struct FingerState {
        double xStart, yStart;
        double x, y;                                      // where it was last
        bool moved = false;                               // too far for a tap, or cancelled
        std::weak_ptr<const bool> scene;                  // the scene that took input when the finger came down
        std::vector<std::weak_ptr<DisplayObject>> heard;  // whose listener this touch reached
    };
    using Heard = std::vector<std::weak_ptr<DisplayObject>>;
    void frameAt(double nowMs);
    void pumpEvents(bool& quit);
    void hear(std::int64_t finger, DisplayObject& object);
    // The end of a touch to those of heard that have not had it (told) already.
    static void tellEnd(const Heard& heard, const TouchEvent& end, const std::vector<const DisplayObject*>& told);
    void cancelTouches();
    // The event to the listeners of that kind (onTouch, onTap) of the objects
    // under it in the scene that takes input, topmost first, until one handles
    // it. reached: each object whose listener is about to hear it.
    template <typename Event>
    void deliver(const Event& event, std::function<bool(const Event&)> DisplayObject::*listener,
                 const std::function<void(DisplayObject&)>& reached = {});
    void waitForWork(unsigned long long lastTicks);

    EngineOptions options_;
    Console console_;
    double nowMs_ = 0;
    Timers timers_;
    Transitions transitions_;
    SceneManager scenes_;
    Alerts alerts_;
    System system_;
    BannerAds ads_;
    DeviceInfo device_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Audio> audio_;
    Capture capture_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<StopSignals> stopSignals_;
    std::vector<std::function<bool(const KeyEvent&)>> keyListeners_;
    std::map<std::int64_t, FingerState> fingers_;
    std::function<void(nlohmann::json&)> stateExtension_;
    StageRevision drawnStage_;
    unsigned long long redraws_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace engine
