#pragma once
#include <functional>
#include <string>
#include <vector>

#include "geometry.h"

namespace engine {

// The width of a text in design units at a font size in design units.
using TextMeasure = std::function<double(const std::string& text, double size, bool bold)>;

// A rough width for when no font can measure: an average glyph of DejaVu Sans.
double estimatedTextWidth(const std::string& text, double size, bool bold);

// Splits text at spaces into lines no wider than width. A word wider than a
// line on its own is broken between characters. An empty text has no lines.
std::vector<std::string> wrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& widthOf);

// Where everything of one alert goes, in design units. Drawing and hit tests
// both read it, so a tap lands on the button where it is drawn.
struct AlertLayout {
    enum class Part { Title, Text, Button };
    struct Line {
        Part part;
        std::string text;
        Bounds bounds;  // the measured width, centred, one line high
        double size;
        bool bold;
    };

    static constexpr double kTitleSize = 56, kTextSize = 42, kButtonSize = 46;
    static constexpr double kBoxWidth = 960, kPadding = 56, kCornerRadius = 40;
    static constexpr double kButtonHeight = 112, kButtonGap = 24, kButtonRadius = 28;
    static constexpr double kScreenMargin = 40;

    Bounds box;
    std::vector<Line> lines;
    std::vector<Bounds> buttons;  // in the order of the alert's buttons
    bool stacked = false;         // one button a row, when side by side they do not fit
};

// Title and text wrap to the box; the box is as high as they need, centred
// on the screen, and never taller than it: lines that do not fit are left out,
// never the buttons.
AlertLayout layoutAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                        const TextMeasure& measure);

}  // namespace engine
