// The program: parses the command line, starts the engine and hands over to
// the book. In a window it runs until the app ends; headless it runs a script.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>

#include "app/start.h"
#include "core/book_state.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/file_size_limit.h"

namespace {

// Returns the exit code 2, so a caller in main can report the problem and leave in one statement.
int usage(const std::string& problem) {
    std::cerr << "colouring-book: " << problem << "\n"
              << "usage: colouring-book [--headless --script FILE] [--documents DIR] [--temporary DIR]\n"
              << "                      [--pictures DIR] [--resources DIR] [--simulator]\n";
    return 2;
}

// After the engine's console has said why there is no window.
int needsWindow(const std::string& program) {
    std::cerr << "The book needs a window. On a headless machine run it under Xvfb:\n"
              << "  xvfb-run -s '-screen 0 1280x960x24' " << program << "\n"
              << "or drive it with a script: " << program << " --headless --script FILE\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::failWritesPastTheFileSizeLimit();  // a save over the limit says "Not Saved"
    engine::EngineOptions options;
    options.folders.resources = BOOK_RESOURCE_DIR;
    options.endOnStopSignals = true;
    // Has to be set before the engine is constructed, since the constructor is what receives the
    // options.
    options.firstImages = book::firstFrameImages();
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the word after the option and moves i onto it, so the loop does not read it as an
        // option itself. With "--script a.txt" at i = 1, into becomes "a.txt", i becomes 2 and the
        // loop goes on at 3. At the end of the line it returns false and leaves into unchanged.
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
    // These two checks wait until the whole line is read, so the order of the options does not
    // matter. An empty script name counts as none given.
    if (options.headless && script.empty()) return usage("--headless needs --script FILE ('-' reads standard input)");
    if (!options.headless && !script.empty()) return usage("--script runs only with --headless");

    int scriptFd = STDIN_FILENO;
    if (options.headless && script != "-") {
        // Opened before the engine exists, so an unreadable script ends with the usage text and
        // code 2 without starting anything. O_CLOEXEC keeps the descriptor out of programs this
        // process may execute.
        scriptFd = open(script.c_str(), O_RDONLY | O_CLOEXEC);
        if (scriptFd < 0) return usage("cannot read script " + script);
    }

    book::BookState book;  // made first, so it outlives the engine's scenes
    engine::Engine engine(options);
    // A headless run has no window by design, so the question is asked only without --headless.
    if (!options.headless && !engine.hasWindow()) return needsWindow(argv[0]);
    book::startBook(engine, book);
    if (options.headless) {
        // The script's result becomes the exit code; it is kept in a variable so that the file can
        // be closed first. Standard input was not opened here and stays open.
        const int code = engine::runScript(engine, scriptFd, std::cerr);
        if (scriptFd != STDIN_FILENO) close(scriptFd);
        return code;
    }
    return engine.run();
}
