#pragma once

#include <string>

namespace assets {

// Fonts from Debian's packages; the generator fails early if one is missing.
struct Fonts {
    std::string arabic;   // a bold Naskh face with round, open counters for the letters
    std::string caption;  // a bold sans face for Latin captions
};

Fonts findFonts();

}  // namespace assets
