#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "input_events.h"

// The driver script's commands, one a line, read without running them.
namespace engine::script {

struct Nothing {};  // an empty line or a comment (#)
struct Wait {
    double ms;
};
struct Tap {
    double x, y;
};
struct Touch {
    TouchPhase phase;
    double x, y;
    std::int64_t finger;
};
struct Drag {
    double x1, y1, x2, y2;
    int steps;
};
struct Key {
    std::string name, phase;
};
struct Answer {
    int button;
};
struct Screenshot {
    std::string path;
};
struct State {
    std::string path;
};
struct Quit {};

using Command = std::variant<Nothing, Wait, Tap, Touch, Drag, Key, Answer, Screenshot, State, Quit>;

// The ranges a script can sensibly use.
inline constexpr double kMaxWaitMs = 24.0 * 60 * 60 * 1000;  // a day of book time
inline constexpr double kMaxCoordinate = 10000;              // a few screens around the page
inline constexpr int kMaxSteps = 10000;
inline constexpr std::int64_t kMinFinger = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMaxFinger = std::numeric_limits<std::int32_t>::max();

// The command of one line. A line that is not a command with every number
// in its range gives none, with why telling what was expected.
std::optional<Command> parseLine(const std::string& line, std::string& why);

}  // namespace engine::script
