/*
 * Passes when the book starts and runs 100 ms without crashing.
 */
#include "tests/book/book_fixture.h"

TEST_F(BookFixture, StartsHeadless) {
    startBook();
    driver->wait(100);
    SUCCEED();
}
