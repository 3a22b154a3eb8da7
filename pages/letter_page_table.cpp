/*
 * Holds the fixed data that turns the one page template into 29 pages, and looks a row up by page
 * number. The rows are compile-time constants in page order, so a lookup is a range check and a
 * subtraction, not a search. The letter helper writes the common kind of row; a row that departs
 * from it is spelled out in full.
 */
#include "pages/letter_page_table.h"

namespace book {
namespace {

using std::nullopt;

// A letter whose canvas is its own rectangle.
constexpr LetterPageRow letter(int page, std::string_view name, PageRect rect, std::string_view next,
                               std::string_view closeKey) {
    // The same rectangle serves as letterRect and canvasRect, and letterOnTop is false. A next
    // page is required here, so the last page cannot use this helper.
    return {page, name, rect, rect, next, false, closeKey};
}

// The rectangle of zrn_bg: the page without a letter paints on all of it.
constexpr PageRect kBackgroundRect{2054, 1146, 1027, 693};

// The row of page n must stand at index n - 3. Leaving one out would still compile: the later rows
// would move up and the last would be filled with zeros and empty values. Page 3 repeats the
// numbers that LetterPage::build uses for zrn_bg, so the two change together. Page 4 is written
// out because its letter stays on top. On page 14 the canvas is 717 wide against 723, with the
// same centre, so it stops 3 units short at each side.
constexpr std::array<LetterPageRow, kColouringPageCount> kRows{{
    {3, nullopt, nullopt, kBackgroundRect, "page_4", false, "newTimer_183"},
    {4, "copieaaa", PageRect{188, 1008, 1026, 694}, PageRect{188, 1008, 1026, 694}, "page_5", true, "newTimer_813"},
    letter(5, "alphabetb", {778, 768, 1027, 694}, "page_6", "newTimer_411"),
    letter(6, "taa", {632, 632, 1060, 665}, "page_7", "newTimer_070"),
    letter(7, "alphabetth", {652, 798, 1086, 626}, "page_8", "newTimer_625"),
    letter(8, "alphabetj", {566, 908, 1082, 698}, "page_9", "newTimer_112"),
    letter(9, "alphabeth", {618, 990, 1082, 725}, "page_10", "newTimer_827"),
    letter(10, "alphabekh", {548, 932, 1082, 693}, "page_11", "newTimer_348"),
    letter(11, "alphabetd", {636, 652, 1023, 768}, "page_12", "newTimer_980"),
    // Pages 12, 14, 16 and 17 paint on a canvas a little smaller than the letter.
    {12, "alphabetdh", PageRect{602, 946, 1025, 646}, PageRect{602, 945, 1025, 646}, "page_13", false, "newTimer_522"},
    letter(13, "alphabetr", {814, 960, 1059, 726}, "page_14", "newTimer_213"),
    {14, "alphabetz", PageRect{723, 1052, 1036, 708}, PageRect{717, 1052, 1036, 708}, "page_15", false, "newTimer_948"},
    letter(15, "alphabets", {1346, 934, 1025, 770}, "page_16", "newTimer_675"),
    {16, "alphabetch", PageRect{1024, 1068, 1045, 681}, PageRect{1023, 1068, 1045, 681}, "page_17", false,
     "newTimer_468"},
    {17, "alphabetss", PageRect{1210, 840, 1129, 741}, PageRect{1210, 839, 1129, 741}, "page_18", false,
     "newTimer_893"},
    letter(18, "alphabetdha", {976, 866, 1033, 654}, "page_19", "newTimer_462"),
    letter(19, "alphabetta", {794, 732, 1096, 643}, "page_20", "newTimer_046"),
    letter(20, "alphabetdhaa", {994, 918, 1026, 732}, "page_21", "newTimer_991"),
    letter(21, "alphabetaa", {682, 872, 1081, 776}, "page_22", "newTimer_114"),
    letter(22, "alphabetgh", {636, 998, 1081, 692}, "page_23", "newTimer_846"),
    letter(23, "alphabetf", {922, 714, 1052, 693}, "page_24", "newTimer_731"),
    letter(24, "alphabetk", {684, 908, 1082, 698}, "page_25", "newTimer_652"),
    letter(25, "alphabetka", {1080, 886, 1109, 685}, "page_26", "newTimer_559"),
    letter(26, "alphabetl", {576, 1028, 1018, 693}, "page_27", "newTimer_416"),
    letter(27, "alphabetm", {750, 908, 1123, 736}, "page_28", "newTimer_840"),
    letter(28, "alphabetn", {814, 946, 1024, 768}, "page_29", "newTimer_828"),
    letter(29, "alphabetha", {930, 816, 1054, 693}, "page_30", "newTimer_773"),
    letter(30, "alphabetw", {624, 914, 948, 716}, "page_31", "newTimer_766"),
    {31, "alphabety", PageRect{754, 892, 1080, 716}, PageRect{754, 892, 1080, 716}, nullopt, false, "newTimer_823"},
}};

}  // namespace

// The rows are constants with static lifetime, so references and pointers into them stay valid for
// the whole run.
const std::array<LetterPageRow, kColouringPageCount>& letterPageTable() { return kRows; }

const LetterPageRow* letterPageRow(int pageNumber) {
    // Must come before the subtraction: page 2 would give -1, which the cast turns into a huge
    // index.
    if (pageNumber < kFirstColouringPage || pageNumber > kLastColouringPage) return nullptr;
    // Page 3 gives index 0 and page 31 gives index 28.
    return &kRows[static_cast<std::size_t>(pageNumber - kFirstColouringPage)];
}

}  // namespace book
