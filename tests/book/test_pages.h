#pragma once
// Pages for tests: lifecycle pages that place nothing and record what the
// scene manager asked of them, to stand in for pages that are not built.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pages/page_scene.h"

namespace test_pages {

// What every stand-in page records, in the order it happened.
struct Journal {
    std::vector<std::string> events;  // "page_5.create", "page_5.ownShow", ...
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

class StandInPage : public book::PageScene {
public:
    StandInPage(engine::Engine& e, book::BookState& book, int number, std::shared_ptr<Journal> journal)
        : PageScene(e, book, number), journal_(std::move(journal)) {}

    // Exposed for the tests.
    using PageScene::enterPage;
    using PageScene::startTimer;

protected:
    void build(engine::Group& view) override {
        journal_->events.push_back(book::pageSceneName(pageNumber) + ".create");
        // One object, so the view is not empty and the page has a pageObject.
        placeImage(view, "zrn_bg", "zrn_bg.png", 2048, 1536, 1024, 768, /*atBottom=*/true);
    }
    // The page's own steps of show "did" and the hide "will" steps around cancelAllTimers.
    void ownShowSteps() override { record("ownShow"); }
    void clearStrokesStep() override { record("clearStrokes"); }
    void ownHideSteps() override { record("ownHide"); }
    void record(const std::string& what) { journal_->events.push_back(book::pageSceneName(pageNumber) + "." + what); }

private:
    std::shared_ptr<Journal> journal_;
};

// Registers stand-in pages for the numbers from first to last.
inline std::shared_ptr<Journal> registerStandIns(engine::Engine& engine, book::BookState& book, int first, int last,
                                                 std::shared_ptr<Journal> journal = std::make_shared<Journal>()) {
    for (int n = first; n <= last; ++n)
        engine.scenes().registerScene(book::pageSceneName(n), [&engine, &book, n, journal] {
            return std::make_unique<StandInPage>(engine, book, n, journal);
        });
    return journal;
}

}  // namespace test_pages
