/*
 * Hands the engine's scene manager a named factory per scene, which builds the page on the heap
 * when it is called.
 */
#include "pages/register_pages.h"

#include <memory>

#include "engine/engine.h"
#include "pages/letter_page.h"
#include "pages/letter_page_table.h"
#include "pages/menu_page.h"
#include "pages/reload_scene.h"
#include "pages/splash_page.h"

namespace book {

void registerPages(engine::Engine& engine, BookState& book) {
    registerFramePages(engine, book);
    registerColouringPages(engine, book);
}

void registerFramePages(engine::Engine& engine, BookState& book) {
    engine.scenes().registerScene("page_1", [&engine, &book] { return std::make_unique<SplashPage>(engine, book); });
    engine.scenes().registerScene("page_2", [&engine, &book] { return std::make_unique<MenuPage>(engine, book); });
}

void registerColouringPages(engine::Engine& engine, BookState& book) {
    // The factories hold references to the row, the engine and the book, not copies, so the
    // table's rows must outlive them.
    for (const LetterPageRow& row : letterPageTable())
        engine.scenes().registerScene(pageSceneName(row.pageNumber), [&engine, &book, &row] {
            return std::make_unique<LetterPage>(engine, book, row);
        });
    // The reload scene takes no book state: it works from the scene manager's previous scene.
    engine.scenes().registerScene("page_reload", [&engine] { return std::make_unique<ReloadScene>(engine); });
}

}  // namespace book
