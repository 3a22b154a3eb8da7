#pragma once
#include "engine/geometry.h"

namespace book {

// The brush of one colouring page. Channels are kept on 0..255 and turned
// into components only where a mark is made.
struct BrushState {
    int brushRed = 0;
    int brushGreen = 0;
    int brushBlue = 0;
    double brushWidth = 15;  // design units; dots and joints are this wide too
    double brushAlpha = 1;

    // The three channels always change together.
    void setColour(int red, int green, int blue) {
        brushRed = red;
        brushGreen = green;
        brushBlue = blue;
    }
    engine::Color colour() const {
        return {static_cast<float>(brushRed / 255.0), static_cast<float>(brushGreen / 255.0),
                static_cast<float>(brushBlue / 255.0), static_cast<float>(brushAlpha)};
    }
    double dotRadius() const { return brushWidth / 2; }
};

}  // namespace book
