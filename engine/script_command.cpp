// Every number of a script line is checked against its range before anything runs.
#include "script_command.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine::script {
namespace {

// Answer keeps its button as an int, so a number up to this limit survives the cast in parseLine.
constexpr long long kMaxButton = std::numeric_limits<int>::max();

// A run of blanks separates words and none comes out empty, so a blank line gives no words and
// w[0][0] in parseLine exists.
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
    // A leading minus is read but a plus is an error; "12px" stops at the p, short of end, and is
    // refused.
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    // A number outside the range is still left in out, so callers use it only after true.
    return error == std::errc() && stop == end && std::isfinite(out) && out >= min && out <= max;
}

bool readInteger(const std::string& word, long long min, long long max, long long& out) {
    const char* end = word.data() + word.size();
    // "3.5" stops at the dot and is refused; a number too big for long long comes back as an
    // error, not wrapped.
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

std::optional<Command> parseLine(const std::string& line, std::string& why) {
    const std::vector<std::string> w = wordsOf(line);
    // Only a # that starts the first word makes a comment: "tap 1 2 # note" has four arguments and
    // is refused.
    if (w.empty() || w[0][0] == '#') return Nothing{};
    const std::string& command = w[0];
    const std::size_t args = w.size() - 1;
    // Sets why only on failure, so after a good line it still holds what the caller had there.
    auto bad = [&](const char* expected) -> std::optional<Command> {
        why = expected;
        return std::nullopt;
    };
    if (command == "wait") {
        double ms;
        // The count is tested first, so w[1] is not read when the word is missing; the same order
        // guards the other commands.
        if (args != 1 || !readNumber(w[1], 0, kMaxWaitMs, ms)) return bad("expected: wait MS (0 to 86400000)");
        return Wait{ms};
    }
    if (command == "tap") {
        double x, y;
        if (args != 2 || !readCoordinate(w[1], x) || !readCoordinate(w[2], y))
            return bad("expected: tap X Y (-10000 to 10000)");
        return Tap{x, y};
    }
    if (command == "touch") {
        TouchPhase phase;
        double x, y;
        long long finger = 0;
        // Without a fourth argument readInteger is skipped and finger stays 0.
        if ((args != 3 && args != 4) || !readPhase(w[1], phase) || !readCoordinate(w[2], x) ||
            !readCoordinate(w[3], y) || (args == 4 && !readInteger(w[4], kMinFinger, kMaxFinger, finger)))
            return bad("expected: touch began|moved|ended|cancelled X Y [FINGER] (-10000 to 10000, 32-bit finger)");
        return Touch{phase, x, y, finger};
    }
    if (command == "drag") {
        double x1, y1, x2, y2;
        long long steps;
        if (args != 5 || !readCoordinate(w[1], x1) || !readCoordinate(w[2], y1) || !readCoordinate(w[3], x2) ||
            !readCoordinate(w[4], y2) || !readInteger(w[5], 1, kMaxSteps, steps))
            return bad("expected: drag X1 Y1 X2 Y2 STEPS (-10000 to 10000, 1 to 10000 steps)");
        return Drag{x1, y1, x2, y2, static_cast<int>(steps)};
    }
    if (command == "key") {
        // NAME is passed on unchecked; only the phase word is compared.
        if (args != 2 || (w[2] != "down" && w[2] != "up")) return bad("expected: key NAME down|up");
        return Key{w[1], w[2]};
    }
    if (command == "answer") {
        long long button;
        if (args != 1 || !readInteger(w[1], 1, kMaxButton, button)) return bad("expected: answer BUTTON (from 1)");
        return Answer{static_cast<int>(button)};
    }
    if (command == "screenshot") {
        // A path with a blank inside splits into more words and is refused here.
        if (args != 1) return bad("expected: screenshot FILE");
        return Screenshot{w[1]};
    }
    if (command == "state") {
        if (args != 1) return bad("expected: state FILE");
        return State{w[1]};
    }
    if (command == "quit") {
        if (args != 0) return bad("expected: quit");
        return Quit{};
    }
    // Names match exactly, so "Tap" ends here too.
    return bad("unknown command");
}

}  // namespace engine::script
