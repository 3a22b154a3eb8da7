#pragma once
#include <array>
#include <string_view>

namespace book {

// The fixed registry keys of the transitions a page's palette starts. Along
// the save's fourteen, then each crayon's fourteen in wiring order, marks 1 to
// 14, the numbers never fall (but for 999 to 000), and one key serves a run
// of one to six transitions, which may reach into the next action.
struct KeyRun {
    std::string_view key;
    int lastMark;  // the key serves the marks after the previous run up to this one; 0 ends the list
};
using ActionKeys = std::array<KeyRun, 8>;

inline constexpr int kMarkActions = 15;  // the save, then the fourteen crayons in wiring order
inline constexpr int kSaveAction = 0;

struct PageMarkKeys {
    int pageNumber;
    std::array<ActionKeys, kMarkActions> actions;
};

// The keys of a colouring page, or null outside pages 3 to 31.
const PageMarkKeys* markKeysOf(int pageNumber);
// The key of the transition of mark 1 to 14 in action 0 (save) to 14.
std::string_view markTransitionKey(const PageMarkKeys& keys, int action, int mark);
// The action index of crayon 1 to 14.
int crayonAction(int crayon);

}  // namespace book
