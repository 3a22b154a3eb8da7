#pragma once

#include "asset_writer.h"

namespace assets {

// Synthesises the shutter click and the menu tune and encodes both as MP3.
void writeSounds(AssetWriter& out);

}  // namespace assets
