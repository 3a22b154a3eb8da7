#pragma once

#include "asset_writer.h"

namespace assets {

// The letter pages' backdrop (with the crayon tray) and the paper the
// letter lies on.
void writePageBackgrounds(AssetWriter& out);

}  // namespace assets
