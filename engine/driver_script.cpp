// The driver's script: one command a line, every number checked against the
// range a script can sensibly use before anything runs.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

#include "driver.h"
#include "stop_signals.h"

namespace engine {
namespace {

constexpr double kMaxWaitMs = 24.0 * 60 * 60 * 1000;  // a day of book time
constexpr double kMaxCoordinate = 10000;              // a few screens around the page
constexpr long long kMaxSteps = 10000;
constexpr long long kMinFinger = std::numeric_limits<std::int32_t>::min();
constexpr long long kMaxFinger = std::numeric_limits<std::int32_t>::max();
constexpr long long kMaxButton = std::numeric_limits<int>::max();

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word must be the number: no sign of its own, no trailing garbage.
// from_chars reads "nan" and "inf", so finiteness is checked too.
bool readNumber(const std::string& word, double min, double max, double& out) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && stop == end && std::isfinite(out) && out >= min && out <= max;
}

bool readInteger(const std::string& word, long long min, long long max, long long& out) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && stop == end && out >= min && out <= max;
}

bool readCoordinate(const std::string& word, double& out) {
    return readNumber(word, -kMaxCoordinate, kMaxCoordinate, out);
}

bool readPhase(const std::string& word, TouchPhase& phase) {
    if (word == "began") phase = TouchPhase::Began;
    else if (word == "moved") phase = TouchPhase::Moved;
    else if (word == "ended") phase = TouchPhase::Ended;
    else if (word == "cancelled") phase = TouchPhase::Cancelled;
    else return false;
    return true;
}

}  // namespace

LineOutcome runScriptLine(Driver& driver, const std::string& line, std::string& why) {
    const std::vector<std::string> w = wordsOf(line);
    if (w.empty() || w[0][0] == '#') return LineOutcome::Ran;
    const std::string& command = w[0];
    const std::size_t args = w.size() - 1;
    auto bad = [&](const char* expected) {
        why = expected;
        return LineOutcome::Bad;
    };
    if (command == "wait") {
        double ms;
        if (args != 1 || !readNumber(w[1], 0, kMaxWaitMs, ms)) return bad("expected: wait MS (0 to 86400000)");
        driver.wait(ms);
    } else if (command == "tap") {
        double x, y;
        if (args != 2 || !readCoordinate(w[1], x) || !readCoordinate(w[2], y))
            return bad("expected: tap X Y (-10000 to 10000)");
        driver.tap(x, y);
    } else if (command == "touch") {
        TouchPhase phase;
        double x, y;
        long long finger = 0;
        if ((args != 3 && args != 4) || !readPhase(w[1], phase) || !readCoordinate(w[2], x) ||
            !readCoordinate(w[3], y) || (args == 4 && !readInteger(w[4], kMinFinger, kMaxFinger, finger)))
            return bad("expected: touch began|moved|ended|cancelled X Y [FINGER] (-10000 to 10000, 32-bit finger)");
        driver.touch(phase, x, y, finger);
    } else if (command == "drag") {
        double x1, y1, x2, y2;
        long long steps;
        if (args != 5 || !readCoordinate(w[1], x1) || !readCoordinate(w[2], y1) || !readCoordinate(w[3], x2) ||
            !readCoordinate(w[4], y2) || !readInteger(w[5], 1, kMaxSteps, steps))
            return bad("expected: drag X1 Y1 X2 Y2 STEPS (-10000 to 10000, 1 to 10000 steps)");
        driver.drag(x1, y1, x2, y2, static_cast<int>(steps));
    } else if (command == "key") {
        if (args != 2 || (w[2] != "down" && w[2] != "up")) return bad("expected: key NAME down|up");
        driver.key(w[1], w[2]);
    } else if (command == "answer") {
        long long button;
        if (args != 1 || !readInteger(w[1], 1, kMaxButton, button)) return bad("expected: answer BUTTON (from 1)");
        if (!driver.answer(static_cast<int>(button))) return bad("no open alert has that button");
    } else if (command == "screenshot") {
        if (args != 1) return bad("expected: screenshot FILE");
        if (!driver.screenshot(w[1])) return bad("could not write the screenshot");
    } else if (command == "state") {
        if (args != 1) return bad("expected: state FILE");
        std::ofstream out(w[1]);
        out << driver.state().dump(2) << "\n";
        if (!out) return bad("could not write the state");
    } else if (command == "quit") {
        if (args != 0) return bad("expected: quit");
        return LineOutcome::Quit;
    } else {
        return bad("unknown command");
    }
    return LineOutcome::Ran;
}

int runScript(Engine& engine, std::istream& script, std::ostream& err) {
    Driver driver(engine);
    std::string line, why;
    for (int number = 1; !stopSignal() && std::getline(script, line); ++number) {
        switch (runScriptLine(driver, line, why)) {
            case LineOutcome::Ran: break;
            case LineOutcome::Quit: return 0;
            case LineOutcome::Bad: err << "script line " << number << ": " << why << ": " << line << "\n"; return 2;
        }
    }
    return stopSignal() ? stopExitCode() : 0;
}

}  // namespace engine
