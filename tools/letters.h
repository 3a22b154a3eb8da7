#pragma once

#include "asset_writer.h"
#include "fonts.h"

namespace assets {

// The 28 letter pictures: each letter's isolated form, a dark outline around
// a white inside (a clear one for a letter drawn above the paint), filling its
// rectangle, transparent elsewhere.
void writeLetterPictures(AssetWriter& out, const Fonts& fonts);

}  // namespace assets
