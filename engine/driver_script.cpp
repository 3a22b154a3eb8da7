// The driver's script: each line read into a command first, so a bad line
// runs nothing, then run on the engine.
#include <fstream>
#include <istream>
#include <ostream>

#include "driver.h"
#include "script_input.h"
#include "stop_signals.h"

namespace engine {
namespace {

// Joins several lambdas into one object with all their call operators, so std::visit picks the one
// that takes the command's type. A command type that no lambda accepts fails to compile.
template <typename... Run>
struct Overloaded : Run... {
    using Run::operator()...;
};
// Deduces the bases from the lambdas in the braces, whose types cannot be written out.
template <typename... Run>
Overloaded(Run...) -> Overloaded<Run...>;

}  // namespace

LineOutcome runScriptCommand(Driver& driver, const script::Command& command, std::string& why) {
    // Sets the reason and yields the outcome in one expression, so the handlers below can use it
    // in a conditional.
    auto bad = [&](const char* problem) {
        why = problem;
        return LineOutcome::Bad;
    };
    return std::visit(Overloaded{
                          [](const script::Nothing&) { return LineOutcome::Ran; },
                          [&](const script::Wait& c) {
                              driver.wait(c.ms);
                              return LineOutcome::Ran;
                          },
                          [&](const script::Tap& c) {
                              driver.tap(c.x, c.y);
                              return LineOutcome::Ran;
                          },
                          [&](const script::Touch& c) {
                              driver.touch(c.phase, c.x, c.y, c.finger);
                              return LineOutcome::Ran;
                          },
                          [&](const script::Drag& c) {
                              driver.drag(c.x1, c.y1, c.x2, c.y2, c.steps);
                              return LineOutcome::Ran;
                          },
                          [&](const script::Key& c) {
                              // Whether a listener handled the key is dropped: the line counts as
                              // run either way.
                              driver.key(c.name, c.phase);
                              return LineOutcome::Ran;
                          },
                          [&](const script::Answer& c) {
                              return driver.answer(c.button) ? LineOutcome::Ran : bad("no open alert has that button");
                          },
                          [&](const script::Screenshot& c) {
                              return driver.screenshot(c.path) ? LineOutcome::Ran
                                                               : bad("could not write the screenshot");
                          },
                          [&](const script::State& c) {
                              // A failed open needs no test here: the stream stays failed through
                              // the writes, so the one test after the close covers opening,
                              // writing and closing.
                              std::ofstream out(c.path);
                              out << driver.state().dump(2) << "\n";
                              out.close();  // the last bytes are written here, and may fail
                              return out ? LineOutcome::Ran : bad("could not write the state");
                          },
                          [](const script::Quit&) { return LineOutcome::Quit; },
                      },
                      command);
}

LineOutcome runScriptLine(Driver& driver, const std::string& line, std::string& why) {
    const auto command = script::parseLine(line, why);
    return command ? runScriptCommand(driver, *command, why) : LineOutcome::Bad;
}

int runScript(Engine& engine, std::istream& script, std::ostream& err) {
    Driver driver(engine);
    std::string line, why;
    // A line that a stop signal cut short does not run.
    for (int number = 1; std::getline(script, line) && !stopSignal(); ++number) {
        switch (runScriptLine(driver, line, why)) {
            case LineOutcome::Ran: break;
            case LineOutcome::Quit: return 0;
            case LineOutcome::Bad: err << "script line " << number << ": " << why << ": " << line << "\n"; return 2;
        }
    }
    // Reached at the end of the input or on a stop signal. A signal during the last command counts
    // too: signal 15 gives 143, not 0.
    return stopSignal() ? stopExitCode() : 0;
}

int runScript(Engine& engine, int fd, std::ostream& err) {
    // Declared before the stream, which keeps only a pointer to it, so it is destroyed after the
    // stream.
    ScriptInput bytes(fd);
    std::istream script(&bytes);
    return runScript(engine, script, err);
}

}  // namespace engine
