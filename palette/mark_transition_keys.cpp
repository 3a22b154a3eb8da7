/*
 * Finds the registry key of a mark within an action, and the action of a crayon.
 */
#include "palette/mark_transition_keys.h"

#include <cassert>

#include "palette/crayon_table.h"

namespace book {

std::string markTransitionKey(const PageMarkKeys& keys, int action, int mark) {
    assert(action >= 0 && action < kMarkActions && mark >= 1 && mark <= kCrayonCount);
    for (const KeyRun& run : keys.actions[action]) {
        // With runs {7, 3} and {8, 14}, mark 4 passes the first and gets newTransition_008.
        if (mark > run.lastMark) continue;
        const std::string digits = std::to_string(run.number);
        return "newTransition_" + std::string(3 - digits.size(), '0') + digits;
    }
    assert(false && "every action covers marks 1 to 14");
    return {};
}

int crayonAction(int crayon) {
    // Action 0 is the save, so crayons count from 1: crayon 1 stands at index 2 and gives 3.
    for (std::size_t i = 0; i < kCrayonWiringOrder.size(); ++i)
        if (kCrayonWiringOrder[i] == crayon) return static_cast<int>(i) + 1;
    assert(false && "crayons are 1 to 14");
    return kSaveAction;
}

}  // namespace book
