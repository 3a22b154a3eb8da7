#include <memory>

#include "engine/engine.h"
#include "pages/page_1.h"
#include "pages/page_2.h"
#include "pages/pages.h"

namespace book {

void registerFramePages(engine::Engine& engine) {
    engine.scenes().registerScene("page_1", [&engine] { return std::make_unique<SplashPage>(engine); });
    engine.scenes().registerScene("page_2", [&engine] { return std::make_unique<MenuPage>(engine); });
}

}  // namespace book
