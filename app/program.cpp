// The program: parses the command line, starts the engine and hands over to
// the book. In a window it runs until the app ends; headless it runs a script.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/start.h"
#include "core/book_state.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/file_size_limit.h"

namespace {

int usage(const std::string& problem) {
    std::cerr << "colouring-book: " << problem << "\n"
              << "usage: colouring-book [--headless --script FILE] [--documents DIR] [--temporary DIR]\n"
              << "                      [--pictures DIR] [--resources DIR] [--simulator]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::failWritesPastTheFileSizeLimit();  // a save over the limit says "Not Saved"
    engine::EngineOptions options;
    options.folders.resources = BOOK_RESOURCE_DIR;
    options.endOnStopSignals = true;
    options.firstImages = book::firstFrameImages();
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") options.headless = true;
        else if (arg == "--simulator") options.device.environment = "simulator";
        else if (arg == "--script") {
            if (!value(script)) return usage("--script needs a file");
        } else if (arg == "--documents") {
            if (!value(options.folders.documents)) return usage("--documents needs a folder");
        } else if (arg == "--temporary") {
            if (!value(options.folders.temporary)) return usage("--temporary needs a folder");
        } else if (arg == "--pictures") {
            if (!value(options.folders.pictures)) return usage("--pictures needs a folder");
        } else if (arg == "--resources") {
            if (!value(options.folders.resources)) return usage("--resources needs a folder");
        } else return usage("unknown option " + arg);
    }
    if (options.headless && script.empty()) return usage("--headless needs --script FILE ('-' reads standard input)");
    if (!options.headless && !script.empty()) return usage("--script runs only with --headless");

    std::ifstream file;
    if (options.headless && script != "-") {
        file.open(script);
        if (!file) return usage("cannot read script " + script);
    }

    book::BookState book;  // made first, so it outlives the engine's scenes
    engine::Engine engine(options);
    book::startBook(engine, book);
    if (options.headless) return engine::runScript(engine, script == "-" ? std::cin : file, std::cerr);
    return engine.run();
}
