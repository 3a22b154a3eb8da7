/*
 * Chooses each font by taking the first path in an ordered list that exists on disk, and throws
 * when a list is exhausted, so a caller gets both paths or neither.
 */
#include "fonts.h"

#include <filesystem>
#include <stdexcept>

namespace assets {
namespace {

std::string firstExisting(std::initializer_list<const char*> candidates, const char* what) {
    for (const char* path : candidates) {
        if (std::filesystem::exists(path)) return path;
    }
    throw std::runtime_error(std::string("no ") + what + " font installed");
}

}  // namespace

Fonts findFonts() {
    // Braced values are evaluated in order, so a missing Arabic font is reported first.
    return {firstExisting({"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf",
                           "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf",
                           "/usr/share/fonts/truetype/fonts-hosny-amiri/Amiri-Bold.ttf"},
                          "bold Arabic"),
            firstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}, "bold sans")};
}

}  // namespace assets
