#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/book_state.h"
#include "core/page_object.h"
#include "engine/display.h"
#include "engine/scene.h"
#include "pages/letter_page_table.h"

namespace engine {
class Engine;
}

namespace book {

inline std::string pageSceneName(int pageNumber) { return "page_" + std::to_string(pageNumber); }

// One page of the book as a scene, following the lifecycle every page shares:
// create builds the view; show "did"
// removes the page before, sets the banner, writes the bookmark, moves on by
// itself, runs the page's own steps and preloads the next page; hide "will"
// sets reloadCanvas to 0, clears the page's strokes and cancels its timers,
// then runs the page's own hide steps. show "will" and hide "did" do nothing.
// The page-local state lives as long as the scene object, not its view.
class PageScene : public engine::Scene {
public:
    static constexpr int kPageCount = kLastColouringPage;

    PageScene(engine::Engine& engine, BookState& book, int pageNumber);

    const int pageNumber;
    const int pageCount = kPageCount;
    PageObjects pageObjects;
    PageSettings pageSettings;

    void create(engine::Group& view) final;
    void show(engine::Phase phase) final;
    void hide(engine::Phase phase) final;
    void destroy() override {}

    // The object a page placed under that name, if its view still holds it.
    std::shared_ptr<engine::DisplayObject> pageObject(const std::string& name) const;

    // The page's fields for the driver's state; pages may add their own.
    virtual void describeState(nlohmann::json& out) const;

protected:
    // The page's own parts of the lifecycle.
    virtual void build(engine::Group& view) = 0;
    virtual void showBannerStep();  // hides the banner; the menu shows it
    virtual void ownShowSteps() {}
    virtual void clearStrokesStep() {}
    virtual void ownHideSteps() {}
    // The scene that the 5000 ms preload builds, none on the last page.
    virtual std::optional<std::string> preloadTarget() const;

    // Makes an image from the image folder, records it as a PageObject and
    // inserts it into the view: at the bottom, or on top.
    std::shared_ptr<engine::Image> placeImage(engine::Group& view, const std::string& name, const std::string& file,
                                              double width, double height, double x, double y, bool atBottom = false);
    // The image file rule: "p" + page + "_" + lower-case name, or the name of a shared zrn_ object.
    std::string imageFileFor(const std::string& name) const { return imageFileFor(pageNumber, name); }
    static std::string imageFileFor(int pageNumber, const std::string& name);

    // A one-shot timer registered under key. Its action runs only in the visit
    // that started it: not once the page has hidden, even when a later timer
    // under the same key put it out of cancelAllTimers' reach, and never once
    // this scene object is gone.
    engine::TimerId startTimer(const std::string& key, double delayMs, std::function<void()> action);
    engine::TransitionId startTransition(const std::string& key, const std::shared_ptr<engine::DisplayObject>& object,
                                         double alpha, double timeMs, double delayMs = 0);

    // Removes a loaded scene's view, keeping its object, then goes there.
    void enterPage(const std::string& name, engine::Effect effect);

    BookState& book() const { return book_; }
    engine::Engine& engine;

    // Lifecycle steps, in the order show "did" runs them.
    void removePreviousScene();
    void hideBanner();
    void writeBookmark();
    void autoAdvance();
    void preloadNextPage();

private:
    BookState& book_;
};

}  // namespace book
