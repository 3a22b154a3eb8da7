#pragma once
#include <memory>
#include <string>

#include "app/start.h"
#include "core/book_state.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "tests/support/headless_engine.h"

namespace testing_support {

// The whole book headless, in folders of its own, with a driver. Links are
// never opened.
class HeadlessBook {
public:
    explicit HeadlessBook(const std::string& folderTag = "book-test") : folder(folderTag) {}

    engine::EngineOptions options() const { return headlessOptions(folder); }
    // Starts the engine without the book (for tests that run start-up
    // themselves), with a fresh book state.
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
    // The book started, then that scene shown without an effect.
    engine::Engine& startBookOn(const std::string& scene) {
        startBook();
        engine->scenes().gotoScene(scene);
        engine->advance(20);
        return *engine;
    }

    TempFolder folder;
    std::unique_ptr<book::BookState> bookState;  // outlives the engine's scenes
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Driver> driver;
};

}  // namespace testing_support
