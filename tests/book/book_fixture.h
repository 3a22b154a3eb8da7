#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_book.h"

// The whole book, headless, in folders of its own.
class BookFixture : public ::testing::Test, protected testing_support::HeadlessBook {
protected:
    book::BookState& state() { return *bookState; }
    std::string currentScene() const { return engine->scenes().currentSceneName(); }
};
