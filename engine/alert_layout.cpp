/*
 * Turns the texts of an alert into fixed rectangles in design units. layoutAlert settles the
 * buttons first, gives the words the height that remains, then sizes and centres the box and
 * places words from its top and buttons from its bottom. Line breaks and line widths come from the
 * same measure, so both follow one font.
 */
#include "alert_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

using Layout = AlertLayout;

constexpr double kLabelPadding = 24;  // around a button's label
constexpr double kTextGap = 20;       // between the title and the text

// Rounded up to whole units: size 42 gives 52.5, so 53; size 46 gives 58 and size 56 gives 70.
double lineHeight(double size) { return std::ceil(size * 1.25); }

// UTF-8 bytes of the form 10xxxxxx continue a character, so skipping them counts characters and
// finds the places where a cut is allowed.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest start of word that fits, cut between UTF-8 characters; at least one character.
std::size_t fittingPrefix(const std::string& word, const std::function<bool(const std::string&)>& fits) {
    std::size_t best = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
        if (end < word.size() && isContinuationByte(word[end])) continue;
        // The first whole character is taken without a fit test, so a word that is not empty
        // yields at least one byte and the loop in wrapText moves on. The search ends at the first
        // prefix that is too wide.
        if (best > 0 && !fits(word.substr(0, end))) break;
        best = end;
    }
    return best;
}

std::vector<std::string> wrapAt(const std::string& text, double size, bool bold, double width,
                                const TextMeasure& measure) {
    return wrapText(text, width, [&](const std::string& s) { return measure(s, size, bold); });
}

// Adds the lines of one block from top down, centred on cx; returns the y below them.
double placeLines(Layout& layout, Layout::Part part, const std::vector<std::string>& lines, double cx, double top,
                  double maxWidth, double size, bool bold, const TextMeasure& measure) {
    const double h = lineHeight(size);
    for (const auto& text : lines) {
        // A line can measure wider than maxWidth when a single character does; its bounds are then
        // held to maxWidth.
        const double w = std::min(maxWidth, measure(text, size, bold));
        layout.lines.push_back({part, text, {cx - w / 2, top, cx + w / 2, top + h}, size, bold});
        top += h;
    }
    return top;
}

}  // namespace

double estimatedTextWidth(const std::string& text, double size, bool bold) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); });
    return static_cast<double>(characters) * size * (bold ? 0.66 : 0.6);
}

// Fills lines greedily. With room for five characters of width 1, "ab cdefghi" gives "ab", then
// "cdefg", and "hi" stays as the open line that later words may join.
std::vector<std::string> wrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& widthOf) {
    const auto fits = [&](const std::string& s) { return widthOf(s) <= width; };
    std::vector<std::string> lines;
    std::string line, word;
    std::istringstream words(text);
    while (std::getline(words, word, ' ')) {
        // Two spaces in a row produce an empty word; dropping it makes a run of spaces count as
        // one.
        if (word.empty()) continue;
        if (const std::string longer = line.empty() ? word : line + " " + word; fits(longer)) {
            line = longer;
            continue;
        }
        // The word did not fit behind the open line, so that line is finished. It is empty when
        // the word is too wide even alone, and then no blank line is added.
        if (!line.empty()) lines.push_back(line);
        while (!fits(word)) {
            const std::size_t cut = fittingPrefix(word, fits);
            if (cut == word.size()) break;  // one character wider than the line: it stands alone
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

AlertLayout layoutAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                        const TextMeasure& measure) {
    Layout layout;
    const double inner = Layout::kBoxWidth - 2 * Layout::kPadding;
    const double left = std::round((kDesignWidth - Layout::kBoxWidth) / 2), cx = left + Layout::kBoxWidth / 2;
    const std::size_t count = buttons.size();

    // Buttons side by side when every label fits its share of the row, else one a row.
    const double cell = count ? (inner - Layout::kButtonGap * double(count - 1)) / double(count) : inner;
    // Two buttons share 848 units less a gap of 24, so a cell is 412 wide and a label may take
    // 364. One label over its limit stacks them all.
    layout.stacked = std::any_of(buttons.begin(), buttons.end(), [&](const std::string& label) {
        return measure(label, Layout::kButtonSize, true) + 2 * kLabelPadding > cell;
    });
    const double labelWidth = (layout.stacked ? inner : cell) - 2 * kLabelPadding;
    std::vector<std::vector<std::string>> labels;
    std::vector<double> heights;
    for (const auto& label : buttons) {
        // Side by side labels stay on one line, since the test above found that each fits its
        // cell.
        labels.push_back(layout.stacked ? wrapAt(label, Layout::kButtonSize, true, labelWidth, measure)
                                        : std::vector<std::string>{label});
        // A one-line label needs 58 + 48 = 106, so the standard 112 holds; two lines need 164 and
        // the button grows.
        const double needed = double(labels.back().size()) * lineHeight(Layout::kButtonSize) + 2 * kLabelPadding;
        heights.push_back(layout.stacked ? std::max(Layout::kButtonHeight, needed) : Layout::kButtonHeight);
    }
    double buttonsHeight = 0;
    if (layout.stacked) {
        for (double h : heights) buttonsHeight += h;
        if (count > 1) buttonsHeight += Layout::kButtonGap * double(count - 1);
    } else if (count) {
        buttonsHeight = Layout::kButtonHeight;
    }

    // The words take what room the screen leaves beside the buttons; lines beyond it are left out.
    auto titleLines = wrapAt(title, Layout::kTitleSize, true, inner, measure);
    auto textLines = wrapAt(text, Layout::kTextSize, false, inner, measure);
    const double gapToButtons = count ? Layout::kPadding : 0;
    // With one row of buttons, margins, padding, gap and buttons take 80 + 112 + 56 + 112 = 360
    // units off the screen height.
    double room = kDesignHeight - 2 * Layout::kScreenMargin - 2 * Layout::kPadding - gapToButtons - buttonsHeight;
    // Shares room by reference, so the title is served first and the text gets what it leaves.
    auto keepWhatFits = [&room](std::vector<std::string>& lines, double h) {
        // Room can fall below zero, for example when the gap is taken off a small rest. Converting
        // a negative number to size_t is undefined, so it is held at zero first.
        const auto fitting = static_cast<std::size_t>(std::max(0.0, std::floor(room / h)));
        if (lines.size() > fitting) lines.resize(fitting);
        room -= double(lines.size()) * h;
    };
    keepWhatFits(titleLines, lineHeight(Layout::kTitleSize));
    if (!titleLines.empty() && !textLines.empty()) room -= kTextGap;
    keepWhatFits(textLines, lineHeight(Layout::kTextSize));
    // Worked out again because the text may just have lost all its lines, and then no gap is
    // wanted.
    const double textGap = !titleLines.empty() && !textLines.empty() ? kTextGap : 0;

    const double wordsHeight = double(titleLines.size()) * lineHeight(Layout::kTitleSize) + textGap +
                               double(textLines.size()) * lineHeight(Layout::kTextSize);
    // An alert without words has only padding around its buttons.
    const double gapBelowWords = wordsHeight > 0 ? gapToButtons : 0;
    const double height = 2 * Layout::kPadding + wordsHeight + gapBelowWords + buttonsHeight;
    const double top = std::round((kDesignHeight - height) / 2);
    layout.box = {left, top, left + Layout::kBoxWidth, top + height};

    double y = placeLines(layout, Layout::Part::Title, titleLines, cx, top + Layout::kPadding, inner,
                          Layout::kTitleSize, true, measure);
    placeLines(layout, Layout::Part::Text, textLines, cx, y + textGap, inner, Layout::kTextSize, false, measure);

    // Buttons hang from the bottom edge. The height above was summed from the same parts, so they
    // start just below the gap after the words.
    y = layout.box.yMax - Layout::kPadding - buttonsHeight;
    for (std::size_t i = 0; i < count; ++i) {
        const double x0 = layout.stacked ? left + Layout::kPadding
                                         : left + Layout::kPadding + double(i) * (cell + Layout::kButtonGap);
        const double w = layout.stacked ? inner : cell;
        const Bounds b{x0, y, x0 + w, y + heights[i]};
        layout.buttons.push_back(b);
        // Centres the whole block of label lines in the button, however many there are.
        const double labelTop = (b.yMin + b.yMax) / 2 - double(labels[i].size()) * lineHeight(Layout::kButtonSize) / 2;
        placeLines(layout, Layout::Part::Button, labels[i], (b.xMin + b.xMax) / 2, labelTop, labelWidth,
                   Layout::kButtonSize, true, measure);
        // Only stacked buttons move down; in a row they share one y and differ in x.
        if (layout.stacked) y += heights[i] + Layout::kButtonGap;
    }
    return layout;
}

}  // namespace engine
