#include "pages/pages.h"

namespace book {

void registerFramePages(engine::Engine&) {}

}  // namespace book
