/*
 * Exercises the scene manager through three probe scenes that write their lifecycle events to a
 * shared log. A test moves between scenes, advances a hand-driven clock where an effect takes
 * time, and compares the log with the exact expected order. The tests cover effects, preloading,
 * removing a view or a whole scene, requests made during a change, and callbacks tied to a scene's
 * life or visit. An optional hook lets a test act from inside an event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/scene.h"
#include "headless_engine.h"

using engine::Effect;
using engine::SceneManager;
using engine_testing::ProbeScene;
using Log = std::vector<std::string>;

namespace {

// Registers A, B and C as factories, so no scene exists until a test first goes to it or preloads
// it.
class Scenes : public ::testing::Test {
protected:
    Scenes() {
        for (const char* name : {"A", "B", "C"})
            scenes.registerScene(name, [this, name] {
                // Counts scene objects, not views. A rebuilt view logs another create event but
                // leaves this number alone, which is how the removal tests tell the two apart.
                ++made[name];
                // The callback looks at hook when an event fires, so a test can set or clear it
                // after the scene has been made.
                return std::make_unique<ProbeScene>(log, nullptr, [this](const std::string& e) {
                    if (hook) hook(e);
                });
            });
    }
    // Goes to name at once and forgets the events it caused.
    void showNow(const std::string& name) {
        // Without an effect the change completes inside this call, so its events are in the log
        // before it is cleared.
        scenes.gotoScene(name);
        log.clear();
    }
    // The cast is valid because each registered factory makes a ProbeScene. The result is null
    // once the scene object has been removed.
    ProbeScene* probe(const std::string& name) { return static_cast<ProbeScene*>(scenes.getScene(name)); }
    void step(double ms) {
        // update takes the absolute time, so steps add up: two steps of 150 reach 300.
        now += ms;
        scenes.update(now);
    }

    // Must be declared before scenes, which takes a reference to it on construction.
    engine::Console console;
    SceneManager scenes{console};
    Log log;
    std::map<std::string, int> made;
    ProbeScene::Hook hook;
    double now = 0;
};

class SceneChangeEffects : public Scenes, public ::testing::WithParamInterface<Effect> {};

std::string effectName(const ::testing::TestParamInfo<Effect>& info) {
    // Indexed by the numeric value of the effect, so the names must stay in the enum's order.
    static const char* const names[] = {"None", "CrossFade", "FlipFadeOutIn", "SlideFromRight", "SlideFromLeft"};
    return names[static_cast<int>(info.param)];
}

}  // namespace

TEST_P(SceneChangeEffects, RunsTheEventsInOrderAndResetsTheViews) {
    showNow("A");
    scenes.gotoScene("B", GetParam(), 300);
    // The new view is built before either will event, and both did events wait for the effect to
    // end.
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will"}));
    step(150);
    EXPECT_TRUE(scenes.isChanging());
    EXPECT_EQ(scenes.visibleViews().size(), 2u) << "both views show during the effect";
    EXPECT_EQ(log.size(), 3u);
    step(150);
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did"}));
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(scenes.currentSceneName(), "B");
    EXPECT_EQ(scenes.previousSceneName(), "A");
    // Whatever the effect did to alpha, position or scale must be undone on both views, or the one
    // that left would come back faded or shifted on its next show.
    for (const char* name : {"A", "B"}) {
        const auto& view = scenes.getScene(name)->view();
        EXPECT_DOUBLE_EQ(view->alpha(), 1) << name;
        EXPECT_DOUBLE_EQ(view->x(), 0) << name;
        EXPECT_DOUBLE_EQ(view->xScale(), 1) << name;
    }
    ASSERT_EQ(scenes.visibleViews().size(), 1u);
    EXPECT_EQ(scenes.visibleViews()[0], scenes.getScene("B")->view());
}

// None is left out: it finishes inside gotoScene, so there is no halfway state to check.
INSTANTIATE_TEST_SUITE_P(AllEffects, SceneChangeEffects,
                         ::testing::Values(Effect::CrossFade, Effect::FlipFadeOutIn, Effect::SlideFromRight,
                                           Effect::SlideFromLeft),
                         effectName);

TEST_F(Scenes, WithoutAnEffectTheChangeEndsAtOnce) {
    scenes.gotoScene("A", Effect::CrossFade, 300);
    EXPECT_EQ(log, (Log{"A.create", "A.show.will", "A.show.did"})) << "nothing to fade from";
    log.clear();
    scenes.gotoScene("B", Effect::None, 300);
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did"}));
    log.clear();
    scenes.gotoScene("A", Effect::CrossFade, 0);
    EXPECT_EQ(log, (Log{"B.hide.will", "A.show.will", "B.hide.did", "A.show.did"})) << "A kept its view";
}

TEST_F(Scenes, TheDefaultEffectTimeApplies) {
    showNow("A");
    scenes.setDefaultEffectTimeMs(200);
    scenes.gotoScene("B", Effect::CrossFade);
    // One millisecond short of the 200 set as default, so the change is still running; the next
    // step reaches 200 exactly and ends it.
    step(199);
    EXPECT_TRUE(scenes.isChanging());
    step(1);
    EXPECT_FALSE(scenes.isChanging());
}

TEST_F(Scenes, PreloadBuildsTheViewOnceAndShowsNothing) {
    showNow("A");
    EXPECT_TRUE(scenes.loadScene("B"));
    EXPECT_EQ(log, (Log{"B.create"}));
    EXPECT_TRUE(scenes.loadScene("B"));
    EXPECT_EQ(log, (Log{"B.create"})) << "a second preload does not rebuild";
    EXPECT_EQ(scenes.currentSceneName(), "A");
    scenes.gotoScene("B");
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did"}));
    EXPECT_FALSE(scenes.loadScene("nowhere"));
}

TEST_F(Scenes, RemovingTheViewKeepsTheSceneObjectAndItsState) {
    showNow("A");
    // Moves A off the screen, since the manager refuses to remove a scene that is showing.
    showNow("B");
    probe("A")->counter = 7;
    const ProbeScene* before = probe("A");
    scenes.removeScene("A", true);
    EXPECT_EQ(log, (Log{"A.destroy"}));
    ASSERT_EQ(probe("A"), before);
    EXPECT_EQ(probe("A")->view(), nullptr);
    EXPECT_EQ(probe("A")->counter, 7);
    log.clear();
    scenes.gotoScene("A");
    // The view is built again while the factory is not called a second time: the old object is
    // reused.
    EXPECT_EQ(log.front(), "A.create");
    EXPECT_EQ(made["A"], 1);
}

TEST_F(Scenes, RemovingTheSceneMakesANewOneOnTheNextGo) {
    showNow("A");
    showNow("B");
    probe("A")->counter = 7;
    // Taken before the removal so that the object's end can be checked without touching the
    // object.
    auto lifetime = probe("A")->lifetime();
    scenes.removeScene("A", false);
    EXPECT_EQ(log, (Log{"A.destroy"}));
    EXPECT_EQ(scenes.getScene("A"), nullptr);
    EXPECT_TRUE(lifetime.expired());
    scenes.gotoScene("A");
    EXPECT_EQ(made["A"], 2);
    EXPECT_EQ(probe("A")->counter, 0);
}

TEST_F(Scenes, ALeavingSceneMayRemoveItselfFromItsHideDid) {
    showNow("A");
    hook = [this](const std::string& event) {
        // Runs while gotoScene is still in progress. A.destroy therefore lands between A.hide.did
        // and B.show.did, and the change must finish without A.
        if (event == "A.hide.did") scenes.removeScene("A", false);
    };
    scenes.gotoScene("B");
    hook = nullptr;
    EXPECT_EQ(scenes.getScene("A"), nullptr);
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "A.destroy", "B.show.did"}));
}

TEST_F(Scenes, TheViewOfASceneOnTheScreenIsNeverRemoved) {
    showNow("A");
    scenes.removeScene("A", false);
    ASSERT_NE(probe("A"), nullptr);
    EXPECT_NE(probe("A")->view(), nullptr);
    EXPECT_TRUE(console.contains("scene on the screen is not removed: A"));

    scenes.gotoScene("B", Effect::CrossFade, 300);
    // Both scenes count as on the screen until the effect ends, so neither request may take a view
    // away.
    scenes.removeScene("A", true);
    scenes.removeScene("B", true);
    EXPECT_NE(probe("A")->view(), nullptr) << "leaving, still drawn";
    EXPECT_NE(probe("B")->view(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.destroy"), 0);
}

TEST_F(Scenes, AGoDuringAChangeRunsWhenItEnds) {
    showNow("A");
    scenes.gotoScene("B", Effect::CrossFade, 300);
    // True means the request was accepted, not that it has run. B is already the current scene
    // while its effect plays.
    EXPECT_TRUE(scenes.gotoScene("C", Effect::None));
    EXPECT_EQ(scenes.currentSceneName(), "B");
    // Ends the change to B and then runs the waiting go to C, which has no effect and so completes
    // within the same step.
    step(300);
    EXPECT_EQ(scenes.currentSceneName(), "C");
    EXPECT_EQ(scenes.previousSceneName(), "B");
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did", "C.create", "B.hide.will",
                        "C.show.will", "B.hide.did", "C.show.did"}));
}

TEST_F(Scenes, AGoAskedForInsideAnEventRunsAfterTheChange) {
    showNow("A");
    hook = [this](const std::string& event) {
        // The go to C is held back even though the change to B has no effect: B still gets its
        // show.did before its hide.will.
        if (event == "B.show.will") scenes.gotoScene("C");
    };
    scenes.gotoScene("B");
    hook = nullptr;
    EXPECT_EQ(scenes.currentSceneName(), "C");
    EXPECT_EQ(log, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did", "C.create", "B.hide.will",
                        "C.show.will", "B.hide.did", "C.show.did"}));
}

TEST_F(Scenes, AGoToTheSceneShownDoesNothing) {
    showNow("A");
    EXPECT_TRUE(scenes.gotoScene("A", Effect::CrossFade));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(scenes.previousSceneName(), "");

    scenes.gotoScene("B", Effect::CrossFade, 300);
    // Must not be queued as another change, so B.show.did appears once.
    scenes.gotoScene("B");  // the one being entered
    step(300);
    EXPECT_EQ(scenes.currentSceneName(), "B");
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.show.did"), 1);
}

TEST_F(Scenes, AGoToAnUnknownSceneIsRefused) {
    showNow("A");
    EXPECT_FALSE(scenes.gotoScene("nowhere"));
    EXPECT_EQ(scenes.currentSceneName(), "A");
    EXPECT_TRUE(console.contains("scene not found: nowhere"));
}

// Work a scene leaves for later: whileAlive runs while the scene object lives,
// inThisVisit only until the scene next hides; a listener of a scene that is
// gone reports its event handled.
TEST_F(Scenes, LeftWorkRunsWhileItsSceneLivesOrInItsVisit) {
    // A way for scene A to be left, with whether each kind of deferred work should still run
    // afterwards.
    struct Case {
        const char* what;
        std::function<void()> leave;
        bool alive, inVisit;
    };
    const Case cases[] = {
        {"stays", [] {}, true, true},
        {"hides", [this] { showNow("B"); }, true, false},
        {"hides and comes back", [this] { showNow("B"), showNow("A"); }, true, false},
        {"is removed", [this] { showNow("B"), scenes.removeScene("A", false); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showNow("A");
        int ranAlive = 0, ranInVisit = 0;
        // Used only before leave runs, because the last case destroys the scene. The wrapped
        // callables are what the test keeps beyond that point.
        const engine::Scene& a = *scenes.getScene("A");
        auto action = a.whileAlive([&] { ++ranAlive; });
        auto actionInVisit = a.inThisVisit([&] { ++ranInVisit; });
        auto listener = a.whileAlive([](int) { return false; });
        c.leave();
        action();
        actionInVisit();
        // The counter is compared with a bool, so a callback that must run has to run exactly
        // once.
        EXPECT_EQ(ranAlive, c.alive);
        EXPECT_EQ(ranInVisit, c.inVisit);
        // The listener itself returns false, so a true can come only from the wrapper standing in
        // for a scene that is gone.
        EXPECT_EQ(listener(0), !c.alive);
        // Keeps the cases apart. After "stays", A would otherwise still be showing, and a go to
        // the scene shown does nothing, so no new visit would begin.
        scenes.clear();
    }
}
