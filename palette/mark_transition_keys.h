#pragma once
#include <string>

namespace book {

// The fixed registry keys of the transitions a page's palette starts:
// "newTransition_" and three digits. Along the save's fourteen, then each
// crayon's fourteen in wiring order, marks 1 to 14, the numbers never fall
// (but for 999 to 000), and one key serves a run of one to six transitions,
// which may reach into the next action.
struct KeyRun {
    int number;    // the key's three digits
    int lastMark;  // the key serves the marks after the previous run up to this one; 0 after the last run
};

inline constexpr int kMarkActions = 15;  // the save, then the fourteen crayons in wiring order
inline constexpr int kSaveAction = 0;
inline constexpr int kMostRunsOfAnAction = 7;

// The keys of one colouring page, action by action.
struct PageMarkKeys {
    int pageNumber;
    KeyRun actions[kMarkActions][kMostRunsOfAnAction];
};

// The key of the transition of mark 1 to 14 in action 0 (save) to 14.
std::string markTransitionKey(const PageMarkKeys& keys, int action, int mark);
// The action index of crayon 1 to 14.
int crayonAction(int crayon);

}  // namespace book
