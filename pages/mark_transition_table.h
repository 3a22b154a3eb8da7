#pragma once
#include "palette/mark_transition_keys.h"

namespace book {

// The palette's transition keys of a colouring page, or null outside pages 3 to 31.
const PageMarkKeys* markKeysOf(int pageNumber);

}  // namespace book
