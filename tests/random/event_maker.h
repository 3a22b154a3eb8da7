#pragma once
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "engine/engine.h"

namespace random_events {

// Makes driver script lines at random from what the book shows now: taps on
// the objects that listen for taps (on the menu mostly letters not yet
// visited), taps anywhere, drags, several fingers at once that are not always
// lifted, the back key, alert answers and waits of 0 to 2000 ms. The same
// seed on the same book gives the same lines.
class EventMaker {
public:
    EventMaker(engine::Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

    // The next line. The exit question is answered "YES" only when exitAllowed.
    std::string next(bool exitAllowed);
    // Notes the letter page now shown, so the menu weighs it less.
    void noteVisited(const std::string& scene) { visited_.insert(scene); }

private:
    std::string onAlert();
    std::string tapListener();
    std::string tapAnywhere();
    std::string drag();
    std::string finger();
    std::string wait();
    std::string backKey();

    int between(int low, int high);  // low to high, both included
    bool chance(double p);
    // "X Y" of a point, and a tap there.
    std::string at(double x, double y) const;
    std::string tapAt(double x, double y) const;

    engine::Engine& engine_;
    std::mt19937_64 random_;
    std::set<std::string> visited_;
    std::set<int> fingersDown_;
    bool exitAllowed_ = false;
};

}  // namespace random_events
