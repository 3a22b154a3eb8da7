#include "pages/pages.h"

namespace book {

void registerPages(engine::Engine& engine) {
    registerFramePages(engine);
    registerColouringPages(engine);
}

}  // namespace book
