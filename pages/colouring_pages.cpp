/*
 * Registers one scene factory per row of the letter page table, plus the reload scene.
 */
#include <memory>

#include "engine/engine.h"
#include "pages/letter_page.h"
#include "pages/letter_page_table.h"
#include "pages/page_reload.h"
#include "pages/pages.h"

namespace book {

void registerColouringPages(engine::Engine& engine, BookState& book) {
    // The factories keep references to engine, book and row, so all three must outlive them.
    for (const LetterPageRow& row : letterPageTable())
        engine.scenes().registerScene(pageSceneName(row.pageNumber), [&engine, &book, &row] {
            return std::make_unique<LetterPage>(engine, book, row);
        });
    engine.scenes().registerScene("page_reload", [&engine] { return std::make_unique<ReloadScene>(engine); });
}

}  // namespace book
