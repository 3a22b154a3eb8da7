/*
 * Passes the engine and the book state on to both registration steps.
 */
#include "pages/pages.h"

namespace book {

void registerPages(engine::Engine& engine, BookState& book) {
    registerFramePages(engine, book);
    registerColouringPages(engine, book);
}

}  // namespace book
