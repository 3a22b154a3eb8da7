#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "display.h"

namespace engine {

class Console;
enum class Phase { Will, Did };
const char* toString(Phase phase);

enum class Effect { None, CrossFade, FlipFadeOutIn, SlideFromRight, SlideFromLeft };

// A named scene. The scene object outlives its view: removing the view keeps
// the object (and its state) unless the scene is removed entirely.
class Scene {
public:
    virtual ~Scene() = default;
    // Called whenever the manager builds the view (on entry without a view, or preload).
    virtual void create(Group& /*view*/) {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    // Called when the view is removed.
    virtual void destroy() {}

    const std::string& sceneName() const { return name_; }
    // Null while the scene has no view.
    const std::shared_ptr<Group>& view() const { return view_; }
    // Expires when the scene object is destroyed.
    std::weak_ptr<const bool> lifetime() const { return alive_; }

    // Work this scene leaves for later (a timer's action, a listener on an
    // object that may outlive the scene): fn, made to run only while this
    // scene object lives. Once it is gone the wrapper does nothing, and a
    // listener reports its event handled.
    template <typename Fn>
    auto whileAlive(Fn fn) const {
        return [alive = lifetime(), fn = std::move(fn)](auto&&... args) {
            using Result = decltype(fn(std::forward<decltype(args)>(args)...));
            if constexpr (std::is_void_v<Result>) {
                if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
            } else {
                static_assert(std::is_same_v<Result, bool>, "a listener tells whether it handled the event");
                return alive.expired() || fn(std::forward<decltype(args)>(args)...);
            }
        };
    }
    // The same, and only in this visit: fn does nothing once the scene has
    // hidden since, even when it comes back on the screen.
    template <typename Fn>
    auto inThisVisit(Fn fn) const {
        return whileAlive([this, visit = visit_, fn = std::move(fn)] {
            if (visit == visit_) fn();
        });
    }

private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Group> view_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    unsigned visit_ = 0;  // moves on just before every hide "will"
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Scene changes, in the order pages rely on, for a change from A to B:
// B.create (when B has no view); A.hide(Will); B.show(Will); the effect;
// A.hide(Did); B.show(Did). No input reaches A after its hide(Will), nor B
// before its show(Did). A go asked for during a change runs when the change
// ends; a go to the scene already shown does nothing. The view of a scene on
// the screen is never removed.
class SceneManager {
public:
    explicit SceneManager(Console& console) : console_(console) {}
    ~SceneManager();

    void registerScene(const std::string& name, SceneFactory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

    // timeMs: the effect's duration, the default when not given.
    // False, with a console line, when no scene of that name is registered.
    bool gotoScene(const std::string& name, Effect effect = Effect::None, std::optional<double> timeMs = {});
    // Loads the scene and builds its view without showing it; a scene that has a view stays as it is.
    bool loadScene(const std::string& name);
    // The loaded scene, or null.
    Scene* getScene(const std::string& name) const;
    // Removes the scene's view (running destroy) and, unless keepObject, the scene object.
    // Refused, with a console line, for a scene on the screen.
    void removeScene(const std::string& name, bool keepObject);

    std::string currentSceneName() const { return current_; }
    std::string previousSceneName() const { return previous_; }
    Scene* currentScene() const { return getScene(current_); }
    bool isChanging() const { return change_.has_value() || inSyncChange_; }
    // The scene that takes input now, or null during a change.
    Scene* interactiveScene() const;
    // Views to draw, bottom first.
    std::vector<std::shared_ptr<Group>> visibleViews() const;
    std::vector<std::string> loadedSceneNames() const;

    double defaultEffectTimeMs() const { return defaultEffectTimeMs_; }
    void setDefaultEffectTimeMs(double ms) { defaultEffectTimeMs_ = ms; }

    // Heard as each change starts, before the leaving scene's hide "will".
    void onChangeStart(std::function<void()> listener) { changeStart_ = std::move(listener); }

    void setNow(double nowMs) { nowMs_ = nowMs; }
    // Moves a running effect on; ends the change when its time is up.
    void update(double nowMs);
    void clear();

private:
    struct Change {
        std::string from, to;
        Effect effect;
        double startMs = -1;
        double timeMs;
    };
    Scene* ensureLoaded(const std::string& name);
    void buildView(Scene& scene);
    void startChange(const std::string& name, Effect effect, double timeMs);
    void applyEffect(double progress);
    void resetEffect();
    void finishChange();
    bool onScreen(const std::string& name) const;

    Console& console_;
    std::map<std::string, SceneFactory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::string current_, previous_;
    std::optional<Change> change_;
    bool inSyncChange_ = false;
    struct PendingGo {
        std::string name;
        Effect effect;
        double timeMs;
    };
    std::optional<PendingGo> pendingGo_;
    std::function<void()> changeStart_;
    double nowMs_ = 0;
    double defaultEffectTimeMs_ = 500;
};

}  // namespace engine
