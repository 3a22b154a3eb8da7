#pragma once
#include "engine/engine.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// An engine without window or sound card, in folders of its own, with the
// book's images and sounds as its resources.
inline engine::EngineOptions headlessOptions(const TempFolder& folder) {
    engine::EngineOptions options;
    options.headless = true;
    options.echoConsole = false;
    options.folders.documents = folder.sub("documents");
    options.folders.temporary = folder.sub("temporary");
    options.folders.pictures = folder.sub("pictures");
    options.folders.resources = BOOK_SOURCE_DIR;
    return options;
}

struct HeadlessEngine {
    TempFolder folder;
    engine::Engine engine{headlessOptions(folder)};
};

}  // namespace testing_support
