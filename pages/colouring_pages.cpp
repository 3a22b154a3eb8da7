#include "pages/pages.h"

namespace book {

void registerColouringPages(engine::Engine&) {}

}  // namespace book
