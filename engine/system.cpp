/*
 * Passes web addresses to the opener that was set, or else to SDL, and runs the exit hook on the
 * first exit request alone.
 */
#include "system.h"

#include <SDL.h>

#include "console.h"

namespace engine {

bool System::openURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \n\r\t\"'`") != std::string::npos) {
        console_.print("refused to open address: " + url);
        return false;
    }
    // Recorded even when opening then fails.
    opened_.push_back(url);
    if (opener_) return opener_(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void System::requestExit() {
    if (exitRequested_) return;
    exitRequested_ = true;
    if (exitHook_) exitHook_();
}

}  // namespace engine
