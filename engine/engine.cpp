#include "engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "environment_override.h"
#include "memory_stream.h"
#include "window_video.h"

namespace engine {
namespace {

// How long a display that is named but busy is tried before the run gives up on it.
constexpr std::chrono::milliseconds kDisplayPatience{2000};

std::string findFont(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (SDL_RWops* f = SDL_RWFromFile(path, "rb")) {
            SDL_RWclose(f);
            return path;
        }
    }
    return {};
}

// Hit testing walks the tree from the top; invisible and transparent objects let input through.
// A group is under the point where one of its children is, and hears after them.
// Returns whether a listener handled the event; over tells whether the object is under the point.
template <typename Wants, typename Call>
bool dispatchDown(const DisplayObject& object, double x, double y, Wants wants, Call call, bool& over) {
    over = false;
    if (!object.isVisible() || object.alpha() <= 0 || object.drawnByLayer()) return false;
    if (object.kind() == DisplayObject::Kind::Group) {
        const auto& group = static_cast<const Group&>(object);
        const auto children = group.children();  // handlers may change the tree
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            bool childOver = false;
            if (dispatchDown(**it, x, y, wants, call, childOver)) return true;
            over = over || childOver;
        }
    } else {
        over = object.contentBounds().contains(x, y);
    }
    return over && wants(object) && call(const_cast<DisplayObject&>(object));
}

template <typename Wants, typename Call>
bool dispatchDown(const DisplayObject& object, double x, double y, Wants wants, Call call) {
    bool over = false;
    return dispatchDown(object, x, y, wants, call, over);
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), scenes_(console_), system_(console_), capture_(*this) {
    console_.setEcho(options_.echoConsole);
    files_ = std::make_unique<Files>(options_.folders, options_.appName);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::unique_ptr<ImagePrefetch> firstImages;
    if (!options_.headless && !options_.firstImages.empty()) {
        std::vector<std::string> paths;
        for (const auto& file : options_.firstImages) paths.push_back(files_->resourcePath(file));
        firstImages = std::make_unique<ImagePrefetch>(paths, options_.windowWidth / kDesignWidth,
                                                      options_.windowHeight / kDesignHeight);
    }
    if (options_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Touches arrive as fingers; SDL's mouse copies of them are dropped.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL's own handlers would only queue a quit that a headless run never reads.
    if (options_.endOnStopSignals) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string noDisplay;
    {
        // The book reads no typed text, yet the X input method that SDL's
        // start opens would first parse the locale's whole compose table,
        // about 10 ms before the first frame: it gets an empty one, for that
        // call only (the picture thread reads no environment).
        std::optional<EnvironmentOverride> noComposeTable;
        if (!options_.headless) noComposeTable.emplace("XCOMPOSEFILE", "/dev/null");
        const Uint32 services = SDL_INIT_TIMER | SDL_INIT_EVENTS;
        sdlStarted_ = SDL_Init(options_.headless ? services | SDL_INIT_VIDEO : services) == 0;
        if (sdlStarted_ && !options_.headless) noDisplay = startWindowVideo(kDisplayPatience);
    }
    if (!sdlStarted_) console_.print(std::string("SDL could not start: ") + SDL_GetError());
    else if (!noDisplay.empty()) console_.printError("no display: " + noDisplay);
    // A window run without a display goes no further than saying so: no
    // sound card, no window.
    const bool goesOn = noDisplay.empty();
    if (options_.endOnStopSignals) {
        // The quit event wakes a loop that waits for events.
        const bool canWake = sdlStarted_;
        stopSignals_ = std::make_unique<StopSignals>([canWake] {
            if (!canWake) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }
    TTF_Init();

    bool audioOpen = false;
    if (goesOn) {
        audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (audioOpen) {
            Mix_Init(MIX_INIT_MP3);
            Mix_AllocateChannels(Audio::kChannels + 1);
        } else {
            console_.print(std::string("audio unavailable, running silent: ") + SDL_GetError());
        }
    }
    audio_ = std::make_unique<Audio>(console_, audioOpen);
    if (!files_->temporaryFolder().isPrivate())
        console_.print("temporary folder " + files_->folders().temporary +
                       " is not a private folder of this user: nothing is read from it or deleted in it");

    device_ = options_.device;
    if (!options_.headless && goesOn) {
        window_ = SDL_CreateWindow(options_.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.windowWidth, options_.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) console_.print(std::string("no window: ") + SDL_GetError());
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0) device_.pixelHeight = mode.h;
    } else {
        device_.pixelHeight = options_.device.pixelHeight;
    }
    renderer_ = std::make_unique<Renderer>(
        console_, window_,
        findFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                  "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}),
        findFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                  "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"}),
        std::move(firstImages));
    alerts_.setTextMeasure([renderer = renderer_.get()](const std::string& text, double size, bool bold) {
        return renderer->textWidth(text, size, bold);
    });
    // Headless runs record addresses and open nothing: no browser starts from a test.
    if (options_.headless) system_.setUrlOpener([](const std::string&) { return true; });
    scenes_.onChangeStart([this] { cancelTouches(); });
    system_.onExit([this] {
        timers_.cancelAll();
        transitions_.cancelAll();
    });
}

Engine::~Engine() {
    stopSignals_.reset();  // its listener may push events: gone before SDL is
    scenes_.clear();
    renderer_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    if (sdlStarted_) SDL_Quit();
}

TimerId Engine::performWithDelay(double delayMs, std::function<void()> action, int iterations) {
    if (system_.exitRequested()) return 0;
    return timers_.performWithDelay(nowMs_, delayMs, std::move(action), iterations);
}

TransitionId Engine::fadeTo(const ObjectPtr& object, double alpha, double timeMs, double delayMs) {
    return transitions_.fadeTo(nowMs_, object, alpha, timeMs, delayMs);
}

void Engine::addKeyListener(std::function<bool(const KeyEvent&)> listener) {
    keyListeners_.push_back(std::move(listener));
}

bool Engine::dispatchKey(const std::string& name, const std::string& phase) {
    if (system_.exitRequested()) return false;
    const KeyEvent event{name, phase};
    const auto listeners = keyListeners_;
    for (const auto& listener : listeners)
        if (listener(event)) return true;
    return false;
}

void Engine::dispatchTouch(TouchPhase phase, double x, double y, std::int64_t finger) {
    if (system_.exitRequested()) return;
    auto [entry, fresh] = fingers_.try_emplace(finger);
    if (!fresh && phase == TouchPhase::Began) {
        // Down again without a lift: the earlier touch ends first.
        const FingerState& old = entry->second;
        tellEnd(std::exchange(entry->second.heard, {}),
                TouchEvent{TouchPhase::Cancelled, old.x, old.y, old.xStart, old.yStart, finger}, {});
    }
    if (fresh || phase == TouchPhase::Began) {
        const Scene* scene = scenes_.interactiveScene();
        // A touch whose start was never seen is no tap.
        entry->second = FingerState{
            x, y, x, y, phase != TouchPhase::Began, scene ? scene->lifetime() : std::weak_ptr<const bool>(), {}};
    }
    FingerState& state = entry->second;
    const TouchEvent event{phase, x, y, state.xStart, state.yStart, finger};
    state.x = x;
    state.y = y;
    if (std::hypot(x - event.xStart, y - event.yStart) > kTapSlop) state.moved = true;

    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        // While an alert is open touches go nowhere.
        if (alerts_.empty())
            deliver(event, &DisplayObject::onTouch, [this, finger](DisplayObject& o) { hear(finger, o); });
        return;
    }
    const bool tapped = phase == TouchPhase::Ended && !state.moved;
    const std::weak_ptr<const bool> tapScene = state.scene;
    const Heard heard = std::move(state.heard);
    fingers_.erase(entry);

    // While an alert is open only the topmost alert takes taps.
    if (!alerts_.empty()) {
        tellEnd(heard, event, {});
        if (tapped) alerts_.tap(x, y);
        return;
    }
    std::vector<const DisplayObject*> told;
    deliver(event, &DisplayObject::onTouch, [&told](DisplayObject& o) { told.push_back(&o); });
    tellEnd(heard, event, told);
    // A tap belongs to the scene the finger came down on: if the touch took
    // the app to another scene, the new one does not hear it.
    const Scene* now = scenes_.interactiveScene();
    if (tapped && now && tapScene.lock() == now->lifetime().lock()) deliver(TapEvent{x, y}, &DisplayObject::onTap);
}

void Engine::hear(std::int64_t finger, DisplayObject& object) {
    auto state = fingers_.find(finger);
    if (state == fingers_.end()) return;
    Heard& heard = state->second.heard;
    for (const auto& weak : heard)
        if (weak.lock().get() == &object) return;
    heard.push_back(object.shared_from_this());
}

void Engine::tellEnd(const Heard& heard, const TouchEvent& end, const std::vector<const DisplayObject*>& told) {
    for (const auto& weak : heard) {
        auto object = weak.lock();
        if (!object || !object->onTouch || std::find(told.begin(), told.end(), object.get()) != told.end()) continue;
        auto listener = object->onTouch;
        listener(end);
    }
}

void Engine::cancelTouches() {
    std::vector<std::pair<Heard, TouchEvent>> ends;
    for (auto& [finger, state] : fingers_) {
        state.moved = true;  // a cancelled touch is no tap
        ends.emplace_back(std::exchange(state.heard, {}),
                          TouchEvent{TouchPhase::Cancelled, state.x, state.y, state.xStart, state.yStart, finger});
    }
    for (const auto& [heard, end] : ends) tellEnd(heard, end, {});
}

template <typename Event>
void Engine::deliver(const Event& event, std::function<bool(const Event&)> DisplayObject::*listener,
                     const std::function<void(DisplayObject&)>& reached) {
    Scene* scene = scenes_.interactiveScene();
    if (!scene || !scene->view()) return;
    auto view = scene->view();
    dispatchDown(
        *view, event.x, event.y, [listener](const DisplayObject& o) { return bool(o.*listener); },
        [&](DisplayObject& o) {
            // The object and its listener stay while it runs, whatever it removes.
            auto keep = o.shared_from_this();
            auto handler = o.*listener;
            if (reached) reached(o);
            return handler(event);
        });
}

void Engine::frame(double dtMs) { frameAt(nowMs_ + dtMs); }

void Engine::frameAt(double nowMs) {
    if (system_.exitRequested()) return;
    nowMs_ = nowMs;
    scenes_.setNow(nowMs_);
    // Before the timers: a sound they start is timed from this frame, not the last.
    audio_->update(nowMs_);
    timers_.fireDue(nowMs_);
    if (system_.exitRequested()) return;
    transitions_.advance(nowMs_);
    scenes_.update(nowMs_);
    if (StageRevision shown = stageRevision(); shown != drawnStage_) {
        drawnStage_ = std::move(shown);
        ++redraws_;
        if (window_) renderer_->present(stage(true));
    }
}

std::optional<double> Engine::nextDeadline() const {
    std::optional<double> next = timers_.nextDue();
    auto take = [&next](double at) {
        if (!next || at < *next) next = at;
    };
    if (const auto step = transitions_.nextStep(nowMs_)) take(std::max(*step, nowMs_ + kFrameMs));
    if (scenes_.isChanging()) take(nowMs_ + kFrameMs);
    return next;
}

void Engine::advance(double ms) {
    // Whole frames; the last one is shortened so the clock lands exactly.
    // Frame times count from the start, so rounding never adds up.
    const double start = nowMs_, end = start + ms;
    for (std::int64_t i = 1; nowMs_ < end && !system_.exitRequested() && !stopSignal(); ++i)
        frameAt(std::min(start + double(i) * kFrameMs, end));
}

Engine::StageRevision Engine::stageRevision() const {
    StageRevision revision;
    revision.screen = DisplayObject::screenRevision();
    for (const auto& view : scenes_.visibleViews()) revision.views.emplace_back(view->serial(), view->treeRevision());
    return revision;
}

Stage Engine::stage(bool withOverlays) const {
    Stage s;
    s.views = scenes_.visibleViews();
    if (withOverlays) {
        s.alerts = &alerts_;
        s.banner = &ads_;
    }
    return s;
}

bool Engine::screenshot(const std::string& path) {
    SDL_Surface* surface = renderer_->screenshot(stage(true));
    if (!surface) return false;
    // Encoded first: the PNG encoder does not report a write that failed.
    std::string bytes;
    SDL_RWops* encoded = appendingStream(bytes);
    const bool ok = encoded && IMG_SavePNG_RW(surface, encoded, /*freedst=*/1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool written = SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    return SDL_RWclose(file) == 0 && written;
}

void Engine::extendState(nlohmann::json& state) const {
    if (stateExtension_) stateExtension_(state);
}

void Engine::pumpEvents(bool& quit) {
    SDL_Event e;
    int w = 1, h = 1;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    auto toDesignX = [&](double px) { return px * kDesignWidth / w; };
    auto toDesignY = [&](double py) { return py * kDesignHeight / h; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) renderer_->invalidate();
                DisplayObject::touchRevision();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer_->invalidate();
                DisplayObject::touchRevision();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                dispatchTouch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                              toDesignX(e.button.x), toDesignY(e.button.y), -1);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                dispatchTouch(TouchPhase::Moved, toDesignX(e.motion.x), toDesignY(e.motion.y), -1);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                dispatchTouch(phase, e.tfinger.x * kDesignWidth, e.tfinger.y * kDesignHeight,
                              static_cast<std::int64_t>(e.tfinger.fingerId));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const SDL_Keycode code = e.key.keysym.sym;
                std::string name = (code == SDLK_ESCAPE || code == SDLK_AC_BACK) ? "back" : SDL_GetKeyName(code);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                dispatchKey(name, e.type == SDL_KEYDOWN ? "down" : "up");
                break;
            }
            default: break;
        }
    }
}

int Engine::run() {
    if (!hasWindow()) {
        console_.print("no display: the book needs a window (use --headless to run without one)");
        return 1;
    }
    Uint64 last = SDL_GetTicks64();
    bool quit = false;
    while (!quit && !system_.exitRequested() && !stopSignal()) {
        pumpEvents(quit);
        const Uint64 nowTicks = SDL_GetTicks64();
        frame(static_cast<double>(nowTicks - last));
        last = nowTicks;
        waitForWork(last);
    }
    return stopSignal() ? stopExitCode() : 0;
}

void Engine::waitForWork(unsigned long long lastTicks) {
    // A stop signal wakes the wait with a quit event.
    int timeoutMs = -1;  // for ever: only input can change anything
    if (const auto deadline = nextDeadline()) {
        const double elapsed = static_cast<double>(SDL_GetTicks64() - lastTicks);
        // Rounded up: waking before the deadline would only spin.
        timeoutMs = static_cast<int>(std::ceil(std::max(0.0, *deadline - nowMs_ - elapsed)));
    }
    if (timeoutMs != 0) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace engine
