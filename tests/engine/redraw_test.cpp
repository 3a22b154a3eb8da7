/*
 * Checks when the engine counts the screen as changed, once through the global display revision
 * and once through the number of frames drawn. Both tests use the same pattern: a stateful lambda
 * keeps the last counter value, compares it after a step and moves its baseline forward. Each
 * check therefore covers only what happened since the previous one, and the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/alerts.h"
#include "engine/display.h"
#include "headless_engine.h"

// The window redraws only when the revision moves: overlays must move it too.
TEST(Redraw, AlertsAndBannerMarkTheScreenChanged) {
    using engine::DisplayObject;
    engine::Alerts alerts;
    engine::BannerAds banner;
    // The init-capture holds the last revision seen, and mutable lets each call replace it. Two
    // calls in a row with nothing between them would give false the second time.
    auto changes = [last = DisplayObject::revision()]() mutable {
        const bool moved = DisplayObject::revision() != last;
        last = DisplayObject::revision();
        return moved;
    };
    const auto id = alerts.show("EXIT", "ARE YOU SURE?", {"NO", "YES"});
    EXPECT_TRUE(changes());
    alerts.cancel(id);
    EXPECT_TRUE(changes());
    alerts.show("A", "B", {"OK"});
    // The result is dropped on purpose: this call absorbs the revision moved by the second show,
    // so the next check can pass only through answerTopmost.
    changes();
    alerts.answerTopmost(1);
    EXPECT_TRUE(changes());
    banner.show(0, 0);
    EXPECT_TRUE(changes());
    banner.hide();
    EXPECT_TRUE(changes());
}

// A frame is drawn only when what the screen shows changed: a view on the
// screen, deep inside or at its root, the overlays, or which views are shown.
TEST(Redraw, OnlyChangesOnTheScreenAskForAFrame) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    std::vector<std::string> log;
    std::map<std::string, std::shared_ptr<engine::Rect>> inner;
    for (const char* name : {"shown", "preloaded"})
        engine.scenes().registerScene(name, [&, name] {
            return std::make_unique<engine_testing::ProbeScene>(log, [&, name](engine::Group& view) {
                auto group = engine::Group::make();
                // The map shares ownership of the rect, so the test can change it after the scene
                // has built its view.
                inner[name] = engine::Rect::make(10, 10);
                group->insert(inner[name]);
                view.insert(group);
            });
        });
    engine.scenes().gotoScene("shown");
    // Lets the first frame of "shown" be drawn before framesFor takes its starting count;
    // otherwise the "nothing changed" check would count it.
    engine.advance(20);
    auto framesFor = [&engine, last = engine.redraws()](auto&& change) mutable {
        change();
        engine.advance(20);
        const auto frames = engine.redraws() - last;
        last = engine.redraws();
        return frames;
    };
    EXPECT_EQ(framesFor([] {}), 0u) << "nothing changed";
    EXPECT_EQ(framesFor([&] { engine.scenes().loadScene("preloaded"); }), 0u) << "a preload is off the screen";
    EXPECT_EQ(framesFor([&] { inner["preloaded"]->setAlpha(0.5); }), 0u);
    EXPECT_EQ(framesFor([&] { inner["shown"]->setAlpha(0.5); }), 1u) << "deep in the view on the screen";
    EXPECT_EQ(framesFor([&] { engine.scenes().getScene("shown")->view()->setX(5); }), 1u) << "the view itself";
    EXPECT_EQ(framesFor([&] { engine.alerts().show("A", "B", {"OK"}); }), 1u) << "an overlay";
    EXPECT_EQ(framesFor([&] { engine.alerts().answerTopmost(1); }), 1u);
    EXPECT_EQ(framesFor([&] { engine.scenes().gotoScene("preloaded"); }), 1u) << "another view shown";
    // The rect still exists in its old view, but that view is no longer shown, so changing it must
    // not cost a frame.
    EXPECT_EQ(framesFor([&] { inner["shown"]->setAlpha(1); }), 0u) << "the view that left";
}
