/*
 * Holds the fixed colours and object names of the fourteen crayons and finds a row by crayon
 * number.
 */
#include "palette/crayon_table.h"

#include <cassert>

namespace book {
namespace {

// Rows must stay in number order, since crayonRow finds them by position. The table lasts for the
// whole run, so references into it stay valid.
constexpr std::array<CrayonRow, kCrayonCount> kRows{{
    {1, "zrn_crayon1", "zrn_crayon1_cop", 6, 48, 108},
    {2, "zrn_crayon2", "zrn_crayon2_cop", 31, 31, 31},
    {3, "zrn_crayon3", "zrn_crayon3_cop", 102, 64, 63},
    {4, "zrn_crayon4", "zrn_crayon4_cop", 121, 16, 161},
    {5, "zrn_crayon5", "zrn_crayon5_cop", 2, 134, 198},
    {6, "zrn_crayon6", "zrn_crayon6_cop", 1, 119, 84},
    {7, "zrn_crayon7", "zrn_crayon7_cop", 126, 177, 47},
    {8, "zrn_crayon8", "zrn_crayon8_cop", 243, 37, 197},
    {9, "zrn_crayon9", "zrn_crayon9_cop", 243, 37, 197},
    {10, "zrn_crayon10", "zrn_crayon10_co", 255, 118, 136},
    {11, "zrn_crayon11", "zrn_crayon11_co", 242, 101, 29},
    {12, "zrn_crayon12", "zrn_crayon12_co", 240, 193, 1},
    {13, "zrn_crayon13", "zrn_crayon13_co", 255, 234, 0},
    {14, "zrn_crayon14", "zrn_crayon14_co", 255, 255, 255},
}};

}  // namespace

const std::array<CrayonRow, kCrayonCount>& crayonTable() { return kRows; }

const CrayonRow& crayonRow(int number) {
    assert(number >= 1 && number <= kCrayonCount);
    // Crayon 1 is at index 0 and crayon 14 at index 13.
    return kRows[static_cast<std::size_t>(number - 1)];
}

}  // namespace book
