/*
 * Carries out the steps shared by the pages of the book, and leaves the page's own parts to
 * virtual methods called at fixed points. placeImage fills pageObjects while the view is built,
 * and the later steps reach the images through pageObject. Timers and fades are registered in the
 * shared book state under string keys, which lets hide cancel the timers together. Scene changes
 * that need a freshly built target go through enterPage.
 */
#include "pages/page_scene.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "core/atomic_file.h"
#include "engine/engine.h"

namespace book {

PageScene::PageScene(engine::Engine& e, BookState& book, int number) : pageNumber(number), engine(e), book_(book) {
    // Copies the book's delay as it stands at construction; autoAdvance later compares this copy
    // with the book's current value.
    pageSettings.kAutoPlay = book.kAutoPlay;
}

// Callers have to test for null, which comes back for an unknown name as well as for an object
// that is gone.
std::shared_ptr<engine::DisplayObject> PageScene::pageObject(const std::string& name) const {
    auto it = pageObjects.find(name);
    return it == pageObjects.end() ? nullptr : it->second.get();
}

// Every create writes the entries of the images it places over an earlier
// view's; an entry another step added stays until the scene object goes.
void PageScene::create(engine::Group& view) { build(view); }

void PageScene::describeState(nlohmann::json& out) const {
    out["pageNumber"] = pageNumber;
    out["pageCount"] = pageCount;
    out["kAutoPlay"] = pageSettings.kAutoPlay;
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [name, record] : pageObjects) names.push_back(name);
    out["pageObjects"] = names;
}

// The page before is removed first. The page's own steps run before the preload is scheduled, and
// both timers started here are cancelled if the page hides early.
void PageScene::show(engine::Phase phase) {
    if (phase != engine::Phase::Did) return;
    removePreviousScene();
    showBannerStep();
    writeBookmark();
    autoAdvance();
    ownShowSteps();
    preloadNextPage();
}

void PageScene::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    book().reloadCanvas = 0;
    clearStrokesStep();
    // Comes before the page's own hide steps, so that no pending timer is left to act on what they
    // take down.
    book().cancelAllTimers(engine);
    ownHideSteps();
}

void PageScene::showBannerStep() { hideBanner(); }

// Page 30 gives page_31, and page 31 gives nothing.
std::optional<std::string> PageScene::preloadTarget() const {
    if (pageNumber >= pageCount) return std::nullopt;
    return pageSceneName(pageNumber + 1);
}

// On page 2, Layer_1 becomes p2_layer_1.png, while zrn_bg becomes zrn_bg.png on any page.
// Searching with rfind from position 0 matches the prefix only at the start of the name.
std::string PageScene::imageFileFor(int pageNumber, const std::string& name) {
    if (name.rfind("zrn_", 0) == 0) return name + ".png";
    std::string lower = name;
    // Taking the character as unsigned char matters, because tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return "p" + std::to_string(pageNumber) + "_" + lower + ".png";
}

std::shared_ptr<engine::Image> PageScene::placeImage(engine::Group& view, const std::string& name,
                                                     const std::string& file, double width, double height, double x,
                                                     double y, bool atBottom) {
    const std::string path = engine.files().resourcePath(book().imgDir + file);
    // A missing picture is named once; an empty object of the right size stands in.
    if (::access(path.c_str(), R_OK) != 0) engine.console().print("missing image: " + path);
    auto image = engine::Image::make(path, width, height);
    image->setPosition(x, y);
    image->setAlpha(1);
    image->setName(name);
    // The record keeps the starting position, scale and alpha, so a later step can return to them;
    // the menu fades its music icons back to oldAlpha.
    PageObject record;
    record.object = image;
    record.name = name;
    record.oldAlpha = 1;
    record.oriX = x;
    record.oriY = y;
    record.oriXs = image->xScale();
    record.oriYs = image->yScale();
    // Names must be unique within a page: a second image with the same name takes over the entry,
    // and the first can no longer be found by name.
    pageObjects[name] = record;
    // Child positions count from 1, so this puts the image beneath everything already in the view.
    if (atBottom) view.insertAt(1, image);
    else view.insert(image);
    return image;
}

engine::TimerId PageScene::startTimer(const std::string& key, double delayMs, std::function<void()> action) {
    const engine::TimerId id = engine.performWithDelay(delayMs, inThisVisit(std::move(action)));
    book().timerStash.store(key, id);
    return id;
}

// Unlike a timer's action, a fade is not tied to the visit: the object goes straight to the
// engine.
engine::TransitionId PageScene::startTransition(const std::string& key,
                                                const std::shared_ptr<engine::DisplayObject>& object, double alpha,
                                                double timeMs, double delayMs) {
    const engine::TransitionId id = engine.fadeTo(object, alpha, timeMs, delayMs);
    book().trans.store(key, id);
    return id;
}

void PageScene::enterPage(const std::string& name, engine::Effect effect) {
    auto& scenes = engine.scenes();
    // Dropping a loaded view first makes the target run its create again instead of showing the
    // view as it was left.
    if (scenes.getScene(name)) scenes.removeScene(name, true);
    scenes.gotoScene(name, effect);
}

// The name is empty when there was no scene before this one, and then nothing is removed.
void PageScene::removePreviousScene() {
    const std::string previous = engine.scenes().previousSceneName();
    if (!previous.empty()) engine.scenes().removeScene(previous, true);
}

void PageScene::hideBanner() { engine.ads().hide(); }

void PageScene::writeBookmark() {
    // On page 7 the file holds 7, a line break and 1. Any setting other than 1 writes nothing.
    if (book().kBookmark != 1) return;
    // A bookmark that cannot be written is skipped.
    writeFileAtomically(engine.files().documentsPath("book.txt"), std::to_string(pageNumber) + "\n1");
}

void PageScene::autoAdvance() {
    const double bookDelay = book().kAutoPlay;
    if (bookDelay <= 0) return;
    // The longer delay wins: 5 seconds on the page and 8 in the book give 8, passed on as 8000 ms.
    // Zero or less in the book has already switched the advance off.
    const double seconds = std::max(pageSettings.kAutoPlay, bookDelay);
    startTimer("timer_AP", seconds * 1000, [this] {
        if (pageNumber >= pageCount) return;
        if (!book().kBidi) {
            enterPage(pageSceneName(pageNumber + 1), engine::Effect::SlideFromRight);
        } else if (pageNumber > 1) {
            // Moving backwards discards a cached view of the page it goes to,
            // so that page too is built afresh. The first page has no page
            // before it and stays where it is.
            enterPage(pageSceneName(pageNumber - 1), engine::Effect::SlideFromLeft);
        }
    });
}

void PageScene::preloadNextPage() {
    const auto target = preloadTarget();
    if (!target) return;
    // The name is copied into the action because target ends with this call, long before the timer
    // fires.
    startTimer("timer_pl", 5000, [this, name = *target] { engine.scenes().loadScene(name); });
}

}  // namespace book
