#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

const char* toString(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;  // design units
    double xStart = 0, yStart = 0;
    std::int64_t finger = 0;
};

struct TapEvent {
    double x = 0, y = 0;
};

// name: "back", "a", "space", ...; phase: "down" or "up".
struct KeyEvent {
    std::string keyName;
    std::string phase;
};

}  // namespace engine
