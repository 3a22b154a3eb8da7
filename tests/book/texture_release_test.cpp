#include <SDL.h>

#include "pages/menu_page.h"
#include "tests/book/book_fixture.h"

namespace {

class TextureRelease : public BookFixture {
protected:
    // Textures held once the scenes on the screen have been drawn.
    std::size_t texturesAfterDrawing() {
        SDL_FreeSurface(engine->renderer().renderToSurface(engine->stage(true)));
        return engine->renderer().textureCount();
    }
};

}  // namespace

// Each page that has shown takes the pictures of the page before with it, so
// the menu holds the same textures however many letters were visited.
TEST_F(TextureRelease, AVisitedPageLeavesNoTextureBehind) {
    startBook();
    driver->wait(2700);  // the splash, then the menu
    ASSERT_EQ(currentScene(), "page_2");
    driver->wait(5100);  // the menu's own preload has come
    const std::size_t menu = texturesAfterDrawing();
    std::size_t letterPage = 0;  // each letter page shows as many pictures as the next
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(driver->tapObject(book::MenuPage::buttonName(k)));
        driver->wait(600);
        ASSERT_EQ(currentScene(), book::pageSceneName(k + 3));
        if (k == 1) letterPage = texturesAfterDrawing();
        else EXPECT_EQ(texturesAfterDrawing(), letterPage) << "the page's own, none of the menu's or earlier letters'";
        ASSERT_TRUE(driver->tapObject("zrn_xbtn"));
        driver->wait(600);
        ASSERT_EQ(currentScene(), "page_2");
        EXPECT_EQ(texturesAfterDrawing(), menu);
    }
}
