#pragma once
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "engine.h"
#include "script_command.h"

namespace engine {

// Drives an engine from outside, as tests and scripts do: time, fingers,
// keys, alerts, and what the screen and the scenes hold.
class Driver {
public:
    explicit Driver(Engine& engine) : engine_(engine) {}

    void wait(double ms) { engine_.advance(ms); }
    void touch(TouchPhase phase, double x, double y, std::int64_t finger = 0);
    void tap(double x, double y);
    // From (x1, y1) to (x2, y2) in steps moves, one frame apart.
    void drag(double x1, double y1, double x2, double y2, int steps, std::int64_t finger = 0);
    // Taps the centre of the current view's object of that name; false when absent.
    bool tapObject(const std::string& name);
    bool key(const std::string& name, const std::string& phase) { return engine_.dispatchKey(name, phase); }
    // Presses and releases.
    void pressKey(const std::string& name);
    // Answers the topmost alert with its button-th button (from 1).
    bool answer(int button) { return engine_.alerts().answerTopmost(button); }
    bool screenshot(const std::string& path) { return engine_.screenshot(path); }

    ObjectPtr find(const std::string& name) const;
    nlohmann::json state() const;

private:
    Engine& engine_;
};

// Runs one line of a script: a command, a comment (#) or nothing. A line
// that is not a command with every number in its range is Bad, with why
// telling what was expected, and does nothing; so is an answer no alert
// has, or a file that could not be written.
enum class LineOutcome { Ran, Quit, Bad };
LineOutcome runScriptLine(Driver& driver, const std::string& line, std::string& why);
LineOutcome runScriptCommand(Driver& driver, const script::Command& command, std::string& why);

// Runs a script of driver commands, one a line. Returns the exit code:
// 0 when it ran to the end or to `quit`, 2 on a bad line (with a message on
// err), 128 + the signal when a stop signal ended it.
int runScript(Engine& engine, std::istream& script, std::ostream& err);
// The same, read from fd (a file, a pipe): a stop signal ends it at once,
// even while the pipe is silent.
int runScript(Engine& engine, int fd, std::ostream& err);

}  // namespace engine
