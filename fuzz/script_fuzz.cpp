// Driver scripts from bytes nobody checked. Every line is read into a command
// or a reason; what is harmless then runs, line by line as a script does, on
// one headless engine with a page that listens: taps, touches, drags and keys,
// alerts answered, waits cut short. No file is written (screenshot, state)
// and no day of book time waited.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/driver.h"
#include "engine/engine.h"
#include "tests/support/temp_folder.h"

namespace {

namespace script = engine::script;

// A pad that takes every touch and a button that asks a question.
class Page : public engine::Scene {
public:
    explicit Page(engine::Engine& engine) : engine_(engine) {}
    void create(engine::Group& view) override {
        auto pad = engine::Rect::make(engine::kDesignWidth, engine::kDesignHeight);
        pad->setPosition(engine::kDesignWidth / 2, engine::kDesignHeight / 2);
        pad->onTouch = [](const engine::TouchEvent&) { return true; };
        view.insert(pad);
        auto button = engine::Rect::make(300, 160);
        button->setPosition(400, 300);
        button->onTap = [this](const engine::TapEvent&) {
            engine_.alerts().show("Clear the page?", "The drawing goes away.", {"Yes", "No"}, {});
            return true;
        };
        view.insert(button);
    }

private:
    engine::Engine& engine_;
};

struct Book {
    testing_support::TempFolder folder{"book-fuzz"};
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Driver> driver;
    Book() {
        engine::EngineOptions options;
        options.headless = true;
        options.echoConsole = false;
        options.folders = {folder.sub("documents"), folder.sub("temporary"), folder.sub("resources"),
                           folder.sub("pictures")};
        engine = std::make_unique<engine::Engine>(options);
        engine->scenes().registerScene("page", [this] { return std::make_unique<Page>(*engine); });
        engine->scenes().gotoScene("page");
        engine->addKeyListener([this](const engine::KeyEvent& e) {
            if (e.keyName == "back" && e.phase == "up")
                engine->alerts().show("EXIT", "ARE YOU SURE?", {"NO", "YES"}, {});
            return true;
        });
        driver = std::make_unique<engine::Driver>(*engine);
    }
};

bool inRange(double value, double min, double max) { return std::isfinite(value) && value >= min && value <= max; }
bool isCoordinate(double value) { return inRange(value, -script::kMaxCoordinate, script::kMaxCoordinate); }

// What the parse promises of every command it gives.
bool withinItsRanges(const script::Command& command) {
    if (const auto* wait = std::get_if<script::Wait>(&command)) return inRange(wait->ms, 0, script::kMaxWaitMs);
    if (const auto* tap = std::get_if<script::Tap>(&command)) return isCoordinate(tap->x) && isCoordinate(tap->y);
    if (const auto* touch = std::get_if<script::Touch>(&command))
        return isCoordinate(touch->x) && isCoordinate(touch->y) && touch->finger >= script::kMinFinger &&
               touch->finger <= script::kMaxFinger;
    if (const auto* drag = std::get_if<script::Drag>(&command))
        return isCoordinate(drag->x1) && isCoordinate(drag->y1) && isCoordinate(drag->x2) && isCoordinate(drag->y2) &&
               drag->steps >= 1 && drag->steps <= script::kMaxSteps;
    if (const auto* key = std::get_if<script::Key>(&command)) return key->phase == "down" || key->phase == "up";
    if (const auto* answer = std::get_if<script::Answer>(&command)) return answer->button >= 1;
    return true;
}

// The command as it runs here: waits and drags short; false for what writes a file.
bool makeHarmless(script::Command& command) {
    if (auto* wait = std::get_if<script::Wait>(&command)) wait->ms = std::min(wait->ms, 50.0);
    if (auto* drag = std::get_if<script::Drag>(&command)) drag->steps = std::min(drag->steps, 8);
    return !std::holds_alternative<script::Screenshot>(command) && !std::holds_alternative<script::State>(command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Book book;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::set<std::int64_t> fingersDown;
    bool running = true;  // until a bad line or quit, as a script runs
    // Lines as getline gives them: the last one may lack its newline.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        std::string why;
        auto command = script::parseLine(line, why);
        if (!command) {
            if (why.empty()) std::abort();  // a bad line always says why
            running = false;
            continue;
        }
        if (!withinItsRanges(*command)) std::abort();
        if (!running || !makeHarmless(*command)) continue;
        if (const auto* touch = std::get_if<script::Touch>(&*command)) {
            if (touch->phase == engine::TouchPhase::Began) fingersDown.insert(touch->finger);
            else if (touch->phase != engine::TouchPhase::Moved) fingersDown.erase(touch->finger);
        }
        running = engine::runScriptCommand(*book.driver, *command, why) == engine::LineOutcome::Ran;
    }
    // The next input starts with no finger down and no question open.
    for (const std::int64_t finger : fingersDown) book.driver->touch(engine::TouchPhase::Cancelled, 0, 0, finger);
    while (!book.engine->alerts().empty() && book.engine->alerts().answerTopmost(1)) {
    }
    return 0;
}
