#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/book_state.h"
#include "app/start.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "tests/support/temp_folder.h"

// The whole book, headless, in folders of its own.
class BookFixture : public ::testing::Test {
protected:
    engine::EngineOptions options() const {
        engine::EngineOptions o;
        o.headless = true;
        o.echoConsole = false;
        o.folders.resources = BOOK_SOURCE_DIR;
        o.folders.documents = folder.sub("documents");
        o.folders.temporary = folder.sub("temporary");
        o.folders.pictures = folder.sub("pictures");
        return o;
    }
    // Starts the engine without the book (for tests that run start-up themselves),
    // with a fresh book state.
    engine::Engine& startEngine(engine::EngineOptions o) {
        driver.reset();
        engine.reset();
        bookState = std::make_unique<book::BookState>();
        engine = std::make_unique<engine::Engine>(std::move(o));
        engine->system().setUrlOpener([](const std::string&) { return true; });
        driver = std::make_unique<engine::Driver>(*engine);
        return *engine;
    }
    engine::Engine& startBook() { return startBook(options()); }
    engine::Engine& startBook(engine::EngineOptions o) {
        startEngine(std::move(o));
        book::startBook(*engine, *bookState);
        return *engine;
    }
    book::BookState& state() { return *bookState; }
    std::string currentScene() const { return engine->scenes().currentSceneName(); }

    testing_support::TempFolder folder;
    std::unique_ptr<book::BookState> bookState;  // outlives the engine's scenes
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Driver> driver;
};
