#pragma once

#include "asset_writer.h"

namespace assets {

// The round controls: save (camera), reload (circular arrow), close (cross),
// information, and the menu's music play and stop icons.
void writeControls(AssetWriter& out);

}  // namespace assets
