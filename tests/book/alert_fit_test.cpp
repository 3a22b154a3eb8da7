/*
 * Opens the book's alerts one after another, each in a fresh engine, and checks that the title,
 * text and buttons fit the box. The cases start the book with options that bring up the wanted
 * alert; the loop then measures its layout and the drawn pixels.
 */
#include <fstream>
#include <functional>
#include <string>

#include "tests/book/colouring_fixture.h"
#include "tests/engine/alert_checks.h"

using engine::AlertLayout;

class AlertFit : public ColouringFixture {
protected:
    // Puts an ordinary file where a parent folder should be, so the folder below it cannot be
    // created or written to.
    engine::EngineOptions withFileInPlaceOf(const std::string& folderName) {
        std::ofstream(folder.sub("blocker")) << "a file, not a folder";
        auto o = options();
        (folderName == "documents" ? o.folders.documents : o.folders.pictures) = folder.sub("blocker") + "/" +
                                                                                 folderName;
        return o;
    }
    void save() {
        enterPage(5);
        driver->tap(55, 56);
        driver->wait(1000);
    }
};

TEST_F(AlertFit, EveryAlertOfTheBookFitsItsBox) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    // Each case calls startBook itself, since the options have to be in place before the engine
    // starts.
    const Case cases[] = {
        {"the exit question", [&] { startBook(), driver->pressKey("back"); }},
        {"Success", [&] { startBook(), save(); }},
        {"Not Saved", [&] { startBook(withFileInPlaceOf("pictures")), save(); }},
        {"the fatal alert", [&] { startBook(withFileInPlaceOf("documents")); }},
        {"the simulator notice",
         [&] {
             auto o = options();
             o.device.environment = "simulator";
             o.device.build = "2027.1";
             startBook(o);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.reset();
        engine.reset();  // one engine at a time: the last one's end quits SDL
        c.open();
        // Exactly one alert, so that topmost is the one the case meant to open.
        ASSERT_EQ(engine->alerts().open().size(), 1u);
        const auto& alert = *engine->alerts().topmost();
        engine_testing::expectFits(alert.layout, alert.buttons.size());
        EXPECT_FALSE(alert.layout.stacked);
        // Compares the characters laid out with the full title, so cut-off text fails even if the
        // rest fits.
        EXPECT_EQ(engine_testing::charactersShown(alert.layout, AlertLayout::Part::Title),
                  engine_testing::withoutSpaces(alert.title));
        EXPECT_EQ(engine_testing::charactersShown(alert.layout, AlertLayout::Part::Text),
                  engine_testing::withoutSpaces(alert.text));
        EXPECT_EQ(engine_testing::pixelsSpilledOutOfTheBox(*engine), 0);
    }
}
