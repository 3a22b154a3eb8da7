#pragma once

#include "asset_writer.h"
#include "fonts.h"

namespace assets {

// The letter menu: its background, the 28 letter tiles, the frame laid over
// them and the link buttons on the right.
void writeMenu(AssetWriter& out, const Fonts& fonts);

}  // namespace assets
