#pragma once

#include "asset_writer.h"

namespace assets {

// The fourteen crayons, tip up, and their marks: the same crayon with a glow,
// laid over it 35 units higher when chosen.
void writeCrayons(AssetWriter& out);

}  // namespace assets
