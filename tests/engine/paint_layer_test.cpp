/*
 * Checks the paint layer first alone, through coverage, bounds and the changes it reports, then
 * inside a scene through screenshots and touches. takeChanges() hands a reader the area changed
 * since that reader's last call, so the order of stamps and calls decides what each check may
 * expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/paint_layer.h"
#include "headless_engine.h"
#include "pixels.h"

using engine::PaintLayer;

namespace {

const engine::Color kRed{1, 0, 0, 1};

}  // namespace

TEST(PaintLayer, StampsCoverWhatTheyPaintAndNoMore) {
    auto layer = PaintLayer::make();
    EXPECT_TRUE(layer->isEmpty());
    layer->stampDisc(500, 400, 20, kRed);
    layer->stampSegment(1000, 1000, 1400, 1000, 30, kRed);
    EXPECT_FALSE(layer->isEmpty());
    EXPECT_EQ(layer->coverageAt(500, 400), 255);
    // The disc ends at y 420, five short of this point.
    EXPECT_EQ(layer->coverageAt(500, 425), 0);
    EXPECT_EQ(layer->coverageAt(1200, 1000), 255);
    // A width of 30 reaches 15 to each side, so the segment ends at y 1015.
    EXPECT_EQ(layer->coverageAt(1200, 1020), 0);
    EXPECT_EQ(layer->coverageAt(1420, 1000), 0) << "segments end square at their ends";
    const auto painted = layer->paintedBounds();
    // The bounds may be looser than the paint but not tighter: 480 is the disc's left edge, 1400
    // the segment's right end.
    EXPECT_LE(painted.xMin, 480);
    EXPECT_GE(painted.xMax, 1400);

    const unsigned long long reader = 1;
    EXPECT_GE(layer->takeChanges(reader).width(), painted.width()) << "a new reader hears of all the paint";
    layer->clear();
    EXPECT_TRUE(layer->isEmpty());
    EXPECT_EQ(layer->coverageAt(500, 400), 0);
    // Clearing counts as a change. Taking it empties the reader's share, so the call after it
    // reports nothing.
    EXPECT_GT(layer->takeChanges(reader).width(), 0) << "the cleared area is redrawn";
    EXPECT_EQ(layer->takeChanges(reader).width(), 0);
}

// A window and a capture both draw the paint: neither may miss a mark the other took.
TEST(PaintLayer, EveryReaderHearsOfEveryChange) {
    auto layer = PaintLayer::make();
    layer->stampDisc(100, 100, 10, kRed);
    // Both readers take the first disc here, so that afterwards only the second one is news to
    // them. Reader 1 then takes it first, and reader 2 must still get it.
    layer->takeChanges(1);
    layer->takeChanges(2);
    layer->stampDisc(900, 700, 10, kRed);
    for (const unsigned long long reader : {1, 2}) {
        const auto changed = layer->takeChanges(reader);
        EXPECT_TRUE(changed.contains(900, 700) && !changed.contains(100, 100)) << "reader " << reader;
        EXPECT_EQ(layer->takeChanges(reader).width(), 0) << "reader " << reader;
    }
}

TEST(PaintLayer, StampsOffThePageOrOfNoSizeAreHarmless) {
    auto layer = PaintLayer::make();
    // In turn: wholly outside the page, a radius of zero, beyond the right edge, and a segment of
    // no length. None may leave paint.
    layer->stampDisc(-500, -500, 20, kRed);
    layer->stampDisc(500, 500, 0, kRed);
    layer->stampSegment(5000, 100, 6000, 100, 30, kRed);
    layer->stampSegment(300, 300, 300, 300, 30, kRed);
    EXPECT_TRUE(layer->isEmpty());
    // Centred 7 and 5 pixels from the last pixel of the page, 2047, 1535, with a radius that runs
    // past both edges: the part inside is still painted.
    layer->stampDisc(2040, 1530, 40, kRed);  // over the corner
    EXPECT_EQ(layer->coverageAt(2047, 1535), 255);
}

TEST(PaintLayer, TranslucentStampsBuildUp) {
    auto layer = PaintLayer::make();
    layer->stampDisc(500, 500, 50, engine::Color{0, 0, 1, 0.5f});
    EXPECT_NEAR(layer->coverageAt(500, 500), 128, 1);
    layer->stampDisc(500, 500, 50, engine::Color{0, 0, 1, 0.5f});
    // The second stamp covers half of what the first left open: 128 + (255 - 128) / 2 is about
    // 191. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(layer->coverageAt(500, 500), 191, 1);
}

TEST(PaintLayer, TheScreenShowsThePaintAndNotTheRecordsItDraws) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    std::vector<std::string> events;
    // Filled in when the scene builds its view, so it is null until gotoScene() below.
    std::shared_ptr<PaintLayer> layer;
    engine.scenes().registerScene("page", [&] {
        return std::make_unique<engine_testing::ProbeScene>(events, [&](engine::Group& view) {
            view.insert(engine_testing::fullScreenRect({1, 1, 1, 1}));
            layer = PaintLayer::make();
            view.insert(layer);
            auto record = engine::Circle::make(1500, 300, 60);  // what the layer was given, kept for the rules
            record->setFill({0, 1, 0, 1});
            record->setDrawnByLayer(true);
            record->onTap = [&](const engine::TapEvent&) {
                events.push_back("record tapped");
                return true;
            };
            view.insert(record);
        });
    });
    engine.scenes().gotoScene("page");
    layer->stampDisc(600, 600, 40, kRed);
    const std::string first = headless.folder.sub("first.png");
    ASSERT_TRUE(engine.screenshot(first));
    EXPECT_TRUE(engine_testing::isRed(engine_testing::pixelOfFile(first, 600, 600)));
    const auto record = engine_testing::pixelOfFile(first, 1500, 300);
    EXPECT_EQ(record.g, 255);
    // The background is white and the record green, so green is 255 either way; red tells whether
    // the record was drawn over the white.
    EXPECT_EQ(record.r, 255) << "the record itself is not drawn";

    layer->stampDisc(900, 600, 40, kRed);  // after the layer's texture exists
    const std::string second = headless.folder.sub("second.png");
    ASSERT_TRUE(engine.screenshot(second));
    EXPECT_TRUE(engine_testing::isRed(engine_testing::pixelOfFile(second, 900, 600)));

    // Down and up at the record's centre would make a tap on it, and its handler would then log an
    // event.
    engine.dispatchTouch(engine::TouchPhase::Began, 1500, 300);
    engine.dispatchTouch(engine::TouchPhase::Ended, 1500, 300);
    EXPECT_EQ(std::count(events.begin(), events.end(), "record tapped"), 0);
}
