#include "page_backgrounds.h"

#include "draw/canvas.h"

namespace assets {
namespace {

using namespace draw;

// Both pictures are 2054 wide on a 2048 page: the last 6 columns never show,
// so anything framed is framed within the first 2048.
constexpr float kVisibleWidth = 2048;

Canvas backdrop() {
    Canvas c(2054, 1536, rgb(0xBFE9FF));
    // Big soft dots keep the plain areas friendly without busy detail.
    const Rgba dot = rgb(0xD4F1FF);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 14; ++col) {
            const float x = 80.0f + col * 150.0f + (row % 2) * 75.0f;
            const float y = 40.0f + row * 290.0f;
            c.fill(circle({x, y}, 26), dot);
        }
    }
    // The tray the crayons stand in, behind their wrappers.
    const Box tray{170, 1400, 1775, 1580};
    c.fillWithBorder(roundedRect(tray, 40), rgb(0xF2A65A), palette::kInk, 8);
    c.fill(roundedRect({tray.x0 + 20, tray.y0 + 16, tray.x1 - 20, tray.y0 + 34}, 9), rgb(0xF7C48E));
    return c;
}

Canvas paper() {
    Canvas c(2054, 1146);
    const Box sheet{12, 10, kVisibleWidth - 12, 1146 - 10};
    c.fill(roundedRect({sheet.x0, sheet.y0 + 8, sheet.x1, sheet.y1 + 2}, 44), rgb(0x000000, 40));
    // Cream rather than white, so the white inside of a letter still reads as
    // something to colour in.
    c.fillWithBorder(roundedRect(sheet, 44), rgb(0xFFF7E3), rgb(0x8FC3E8), 8);
    return c;
}

}  // namespace

void writePageBackgrounds(AssetWriter& out) {
    out.image("zrn_blanc.png", backdrop());
    out.image("zrn_bg.png", paper());
}

}  // namespace assets
