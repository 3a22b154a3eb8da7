/*
 * Starts a complete book for one benchmark and hands out its engine once the requested scene is
 * open. What the run writes goes into a fresh folder, while the resources come from the source
 * tree. The destructor ends the engine first and then deletes the folder.
 */
#pragma once
// The book started headless in a scratch folder of its own, on one page.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/start.h"
#include "core/book_state.h"
#include "engine/engine.h"

class HeadlessBook {
public:
    HeadlessBook(const char* tag, const char* scene) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        engine::EngineOptions options;
        options.headless = true;
        options.echoConsole = false;
        options.folders = {folder_ + "/documents", folder_ + "/temporary", BOOK_SOURCE_DIR, folder_ + "/pictures"};
        engine_ = std::make_unique<engine::Engine>(options);
        book::startBook(*engine_, *book_);
        // startBook has already sent the engine to the book's first page; this replaces it with
        // the requested scene.
        engine_->scenes().gotoScene(scene);
        engine_->advance(20);
    }
    ~HeadlessBook() {
        // Explicit, because members are destroyed only after this body, when the folder would
        // already be gone.
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    HeadlessBook(const HeadlessBook&) = delete;
    HeadlessBook& operator=(const HeadlessBook&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::unique_ptr<book::BookState> book_ = std::make_unique<book::BookState>();  // outlives the engine's scenes
    std::unique_ptr<engine::Engine> engine_;
};
