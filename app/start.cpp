/*
 * Ties the book to the engine. startBook fills in the configuration, registers the pages and
 * installs describeBook as the state extension before main runs. The extension holds references
 * and reads the book afresh at each call, so engine and book must both live as long as it can be
 * called.
 */
#include "app/start.h"

#include <nlohmann/json.hpp>

#include "app/main.h"
#include "core/book_state.h"
#include "core/config.h"
#include "engine/engine.h"
#include "pages/page_scene.h"
#include "pages/register_pages.h"
#include "pages/splash_page.h"

namespace book {
namespace {

// The book's fields in the driver's state: the registries by key, the flags
// and settings of BookState and what the page on the screen holds.
void describeBook(engine::Engine& engine, const BookState& book, nlohmann::json& state) {
    state["registries"] = book.registriesCreated;
    state["timerStash"] = book.timerStash.keys();
    state["trans"] = book.trans.keys();
    // An empty optional is written as null, which a reader can tell from a stored 0.
    state["reloadCanvas"] = book.reloadCanvas ? nlohmann::json(*book.reloadCanvas) : nlohmann::json();
    // childrens_backg is reported as a flag, not as its id: true needs a non-zero id that the
    // audio still has loaded.
    state["book"] = {
        {"imgDir", book.imgDir},
        {"audioDir", book.audioDir},
        {"kAutoPlay", book.kAutoPlay},
        {"kBidi", book.kBidi},
        {"goPage", book.goPage},
        {"kBookmark", book.kBookmark ? nlohmann::json(*book.kBookmark) : nlohmann::json()},
        {"childrens_backg", book.childrens_backg != 0 && engine.audio().isLoaded(book.childrens_backg)},
        {"Gesture", book.Gesture},
        {"MultiTouch", book.MultiTouch},
    };
    nlohmann::json vars;  // null: nothing
    // No value stays null, while a list without records becomes an empty array.
    if (book.zrnVar) {
        vars = nlohmann::json::array();
        for (const auto& record : *book.zrnVar) vars.push_back({{"name", record.name}, {"value", record.value}});
    }
    state["zrnVar"] = vars;
    nlohmann::json suffixes = nlohmann::json::array();
    for (const auto& entry : book.config.imageSuffix)
        suffixes.push_back({{"suffix", entry.suffix}, {"threshold", entry.threshold}});
    state["content"] = {{"width", book.config.width},
                        {"height", book.config.height},
                        {"fps", book.config.fps},
                        {"scale", "fill"},
                        {"imageSuffix", suffixes}};
    // The cast gives null when there is no scene or it is not a PageScene; "page" is then not
    // written here.
    if (const auto* page = dynamic_cast<const PageScene*>(engine.scenes().currentScene())) {
        nlohmann::json described;
        page->describeState(described);
        state["page"] = described;
    }
}

}  // namespace

// Uses the constant because BookState::imgDir is filled in only by main, and the program needs
// this path before that.
std::vector<std::string> firstFrameImages() { return {std::string(kImgDir) + SplashPage::pictureFile()}; }

void startBook(engine::Engine& engine, BookState& book) {
    // The engine evaluates the configuration before anything of the book runs.
    book.config = evaluateConfig(engine.device());
    registerPages(engine, book);
    // Installed before main, so the book's fields can be read even when start-up stops early.
    engine.setStateExtension([&engine, &book](nlohmann::json& state) { describeBook(engine, book, state); });
    runMain(engine, book);
}

}  // namespace book
