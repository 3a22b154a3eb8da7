#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace book {

// A rectangle of the page: size and centre, in design units.
struct PageRect {
    double width, height;
    double x, y;
    bool operator==(const PageRect&) const = default;
};

// What differs from one colouring page to the next.
struct LetterPageRow {
    int pageNumber;                              // 3 to 31; the scene is "page_" + pageNumber
    std::optional<std::string_view> letterName;  // none on the page without a letter
    std::optional<PageRect> letterRect;
    PageRect canvasRect;                       // as a rule the letter's own
    std::optional<std::string_view> nextPage;  // what the preload builds; none on the last page
    bool letterOnTop;                          // the letter stays above the paint
    std::string_view closeTimerKey;            // timerStash key of the close timer
};

inline constexpr int kFirstColouringPage = 3;
inline constexpr int kLastColouringPage = 31;
inline constexpr int kColouringPageCount = kLastColouringPage - kFirstColouringPage + 1;  // 29

// The rows of pages 3 to 31, in order.
const std::array<LetterPageRow, kColouringPageCount>& letterPageTable();
// The row of that page, or null outside 3 to 31.
const LetterPageRow* letterPageRow(int pageNumber);

}  // namespace book
