/*
 * Registers the factories for the splash and menu scenes; both hold engine and book by reference,
 * so these must outlive the factories.
 */
#include <memory>

#include "engine/engine.h"
#include "pages/page_1.h"
#include "pages/page_2.h"
#include "pages/pages.h"

namespace book {

void registerFramePages(engine::Engine& engine, BookState& book) {
    engine.scenes().registerScene("page_1", [&engine, &book] { return std::make_unique<SplashPage>(engine, book); });
    engine.scenes().registerScene("page_2", [&engine, &book] { return std::make_unique<MenuPage>(engine, book); });
}

}  // namespace book
