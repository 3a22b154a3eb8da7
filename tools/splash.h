#pragma once

#include "asset_writer.h"
#include "fonts.h"

namespace assets {

// The title picture: a sunny page with the first letters and a fan of crayons.
void writeSplash(AssetWriter& out, const Fonts& fonts);

}  // namespace assets
