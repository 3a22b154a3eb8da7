#pragma once
#include <array>
#include <string_view>

namespace book {

// One crayon of the palette: its object, its raised mark and the colour it gives the brush.
struct CrayonRow {
    int number;               // 1 (rightmost) to 14 (leftmost)
    std::string_view crayon;  // zrn_crayon + number
    std::string_view mark;    // _cop for crayons 1 to 9, _co for 10 to 14
    int red, green, blue;     // 0..255
};

inline constexpr int kCrayonCount = 14;

// The same on every colouring page. Crayons 8 and 9 give the same colour.
const std::array<CrayonRow, kCrayonCount>& crayonTable();
// Row of crayon 1 to 14.
const CrayonRow& crayonRow(int number);

// The order in which a page wires its crayons; the palette's transition keys follow it.
inline constexpr std::array<int, kCrayonCount> kCrayonWiringOrder{2, 3, 1, 4, 5, 6, 7, 11, 12, 13, 14, 10, 8, 9};

}  // namespace book
