// Draws every picture and synthesises every sound the book loads.
// Usage: asset-generator --out DIR   (writes DIR/images and DIR/audio)

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <string>

#include "asset_writer.h"
#include "controls.h"
#include "crayons.h"
#include "fonts.h"
#include "letters.h"
#include "menu.h"
#include "page_backgrounds.h"
#include "sounds.h"
#include "splash.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: asset-generator --out DIR\n");
    // Bad arguments exit with 2, a failed run with 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing --out with no value falls through to the usage text; when it is repeated, the
        // last one counts.
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else {
            return usage();
        }
    }
    if (outDir.empty()) return usage();

    // No SDL subsystem is requested, so no display is needed. IMG_Init returns the formats it
    // loaded, hence the test of the PNG bit.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "asset-generator: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        // Fonts are looked up before any picture is made, so a missing one stops the run early.
        const assets::Fonts fonts = assets::findFonts();
        assets::AssetWriter out(outDir);
        assets::writeSplash(out, fonts);
        assets::writeMenu(out, fonts);
        assets::writePageBackgrounds(out);
        assets::writeCrayons(out);
        assets::writeControls(out);
        assets::writeLetterPictures(out, fonts);
        assets::writeSounds(out);
        // Every missing picture is listed before the run is marked as failed.
        for (const std::string& file : out.missingImages()) {
            std::fprintf(stderr, "asset-generator: %s not drawn\n", file.c_str());
            status = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset-generator: %s\n", e.what());
        status = 1;
    }
    // Everything made in the try block is destroyed by now, including open fonts, which must be
    // closed before TTF_Quit.
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}
