/*
 * Keeps the loaded scenes by name, builds their views on demand and carries out timed changes from
 * one scene to another. A request passes through gotoScene to startChange, update then moves the
 * effect along, and finishChange ends it and starts the request that was queued meanwhile. change_
 * holds the running change and current_ already names the entering scene while it runs. Scenes
 * hear of it in a fixed order: hide Will, show Will, hide Did, show Did. The effects work only on
 * the alpha, scale and position of the views, which are reset at the end.
 */
#include "scene.h"

#include <algorithm>

#include "console.h"

namespace engine {

const char* toString(Phase phase) { return phase == Phase::Will ? "will" : "did"; }

SceneManager::~SceneManager() { clear(); }

// Scenes go without hide or destroy being called. The factories stay registered, so a scene can be
// loaded again afterwards.
void SceneManager::clear() {
    change_.reset();
    pendingGo_.reset();
    for (auto& [name, scene] : scenes_)
        if (scene->view_) scene->view_.reset();
    scenes_.clear();
    current_.clear();
    previous_.clear();
}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    // Registering a name again replaces its factory, but a scene already loaded from the old one
    // stays.
    factories_[name] = std::move(factory);
}

Scene* SceneManager::getScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SceneManager::loadedSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, scene] : scenes_) names.push_back(name);
    return names;
}

// Creates the scene object only; its view is built apart by buildView. A factory that returns null
// leaves nothing stored, so the next call runs it again.
Scene* SceneManager::ensureLoaded(const std::string& name) {
    if (auto* scene = getScene(name)) return scene;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        console_.print("scene not found: " + name);
        return nullptr;
    }
    auto scene = factory->second();
    if (!scene) return nullptr;
    scene->name_ = name;
    Scene* raw = scene.get();
    scenes_[name] = std::move(scene);
    return raw;
}

void SceneManager::buildView(Scene& scene) {
    scene.view_ = Group::make();
    scene.view_->setName(scene.name_);
    auto view = scene.view_;  // create may not drop it from under itself
    scene.create(*view);
}

bool SceneManager::loadScene(const std::string& name) {
    Scene* scene = ensureLoaded(name);
    if (!scene) return false;
    if (!scene->view_) buildView(*scene);
    return true;
}

bool SceneManager::onScreen(const std::string& name) const {
    if (name == current_) return true;
    return change_ && (change_->from == name || change_->to == name);
}

// destroy runs while the view still exists, and only if there is one. With keepObject the scene
// keeps its own state without a view, and the next load or change calls create on it again.
void SceneManager::removeScene(const std::string& name, bool keepObject) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    if (onScreen(name)) {
        console_.print("scene on the screen is not removed: " + name);
        return;
    }
    Scene& scene = *it->second;
    if (scene.view_) {
        scene.destroy();
        scene.view_.reset();
    }
    if (!keepObject) scenes_.erase(name);
}

// True means the request was taken, not that the change is over. Only one request waits: if C and
// then D are asked for while A changes to B, D replaces C.
bool SceneManager::gotoScene(const std::string& name, Effect effect, std::optional<double> timeMs) {
    if (!getScene(name) && !isRegistered(name)) {
        console_.print("scene not found: " + name);
        return false;
    }
    const double time = timeMs.value_or(defaultEffectTimeMs_);
    if (isChanging()) {
        pendingGo_ = PendingGo{name, effect, time};
        return true;
    }
    if (name == current_) return true;
    startChange(name, effect, time);
    return true;
}

void SceneManager::startChange(const std::string& name, Effect effect, double timeMs) {
    inSyncChange_ = true;
    Scene* entering = ensureLoaded(name);
    if (!entering) {
        inSyncChange_ = false;
        return;
    }
    if (!entering->view_) buildView(*entering);
    const std::string leaving = current_;
    previous_ = leaving;
    // current_ and change_ are set before any callback runs, so the callbacks find the new scene
    // current and removeScene refuses both scenes.
    current_ = name;
    change_ = Change{leaving, name, effect, nowMs_, timeMs};
    if (changeStart_) changeStart_();
    if (Scene* a = getScene(leaving)) {
        ++a->visit_;
        a->hide(Phase::Will);
    }
    if (Scene* b = getScene(name)) b->show(Phase::Will);
    inSyncChange_ = false;
    // The first scene has nothing to leave, so it appears at once whatever effect was asked for.
    if (effect == Effect::None || timeMs <= 0 || leaving.empty()) {
        finishChange();
    } else {
        // Puts the views at their starting place before the next frame; otherwise a scene sliding
        // in would first show at its final position.
        applyEffect(0);
    }
}

void SceneManager::applyEffect(double p) {
    if (!change_) return;
    Scene* a = getScene(change_->from);
    Scene* b = getScene(change_->to);
    auto av = a ? a->view_ : nullptr;
    auto bv = b ? b->view_ : nullptr;
    const double w = 2048;
    switch (change_->effect) {
        case Effect::CrossFade:
            if (av) av->setAlpha(1 - p);
            if (bv) bv->setAlpha(p);
            break;
        // At p = 0.25, s is 0.5: the leaving view is half as wide and its x is 512, so it spans
        // 512 to 1536 around the centre at 1024. At p = 0.75 the entering view stands the same
        // way. The lower bound keeps the scale from reaching zero at the fold.
        case Effect::FlipFadeOutIn: {
            // The leaving view folds to its centre line, then the entering one unfolds.
            const double s = p < 0.5 ? 1 - 2 * p : 2 * p - 1;
            auto& shown = p < 0.5 ? av : bv;
            auto& other = p < 0.5 ? bv : av;
            if (other) other->setAlpha(0);
            if (shown) {
                shown->setAlpha(s);
                shown->setScale(std::max(s, 0.001), 1);
                shown->setX(w / 2 * (1 - s));
            }
            break;
        }
        case Effect::SlideFromRight:
            // At p = 0.25 the entering view stands at x = 1536, and it reaches 0 as p nears 1. The
            // leaving view does not move and is covered.
            if (bv) bv->setX(w * (1 - p));
            break;
        case Effect::SlideFromLeft:
            if (bv) bv->setX(-w * (1 - p));
            break;
        case Effect::None: break;
    }
}

// Needs change_ to know the two views, so finishChange calls it before clearing that. Values a
// scene itself gave its view's alpha, scale or position are overwritten too.
void SceneManager::resetEffect() {
    if (!change_) return;
    for (const auto* n : {&change_->from, &change_->to})
        if (Scene* s = getScene(*n); s && s->view_) {
            s->view_->setAlpha(1);
            s->view_->setScale(1, 1);
            s->view_->setPosition(0, 0);
        }
}

void SceneManager::finishChange() {
    resetEffect();
    // The change is copied and cleared before the Did calls; from then on onScreen no longer
    // counts the leaving scene, and removeScene accepts it.
    const Change done = *change_;
    change_.reset();
    inSyncChange_ = true;
    if (Scene* a = getScene(done.from)) a->hide(Phase::Did);
    inSyncChange_ = false;
    if (Scene* b = getScene(done.to)) b->show(Phase::Did);
    if (pendingGo_) {
        PendingGo go = *pendingGo_;
        // The slot is emptied before the call, since gotoScene may run a whole change,
        // finishChange included, before it returns. A request for the scene now current is
        // dropped.
        pendingGo_.reset();
        if (go.name != current_) gotoScene(go.name, go.effect, go.timeMs);
    }
}

void SceneManager::update(double nowMs) {
    // The time is kept even when idle, because startChange takes it as the start of the next
    // change.
    nowMs_ = nowMs;
    if (!change_) return;
    const double elapsed = nowMs - change_->startMs;
    if (elapsed >= change_->timeMs) finishChange();
    else applyEffect(elapsed / change_->timeMs);
}

Scene* SceneManager::interactiveScene() const {
    if (isChanging()) return nullptr;
    return currentScene();
}

// The leaving view comes first, so the entering one is drawn over it. Scenes without a view are
// left out.
std::vector<std::shared_ptr<Group>> SceneManager::visibleViews() const {
    std::vector<std::shared_ptr<Group>> views;
    if (change_) {
        if (Scene* a = getScene(change_->from); a && a->view_) views.push_back(a->view_);
    }
    if (Scene* c = currentScene(); c && c->view_) views.push_back(c->view_);
    return views;
}

}  // namespace engine
