// Seeded runs of random events over the whole book. Each run writes its events
// as a driver script while they happen, so a crash, a sanitizer report or a
// hang leaves the script that replays it; a run that passes removes it.
//   BOOK_RANDOM_SEEDS   "7", "1-40" or "3,9,12" (default 1-4)
//   BOOK_RANDOM_EVENTS  events for each seed (default 3000; from 2000 every
//                       seed must reach every letter page)
//   BOOK_RANDOM_SCRIPTS the folder of the scripts (default <build>/random-events)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/book/book_fixture.h"
#include "tests/random/event_maker.h"

namespace {

namespace fs = std::filesystem;

// Enough for the menu's weighting to take every seed tried to all 28 letters.
constexpr int kEventsToReachEveryLetter = 2000;

std::string environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

std::vector<std::uint64_t> seedsToRun() {
    std::vector<std::uint64_t> seeds;
    std::istringstream list(environment("BOOK_RANDOM_SEEDS", "1-4"));
    for (std::string item; std::getline(list, item, ',');) {
        const auto dash = item.find('-');
        const std::uint64_t first = std::stoull(item.substr(0, dash));
        const std::uint64_t last = dash == std::string::npos ? first : std::stoull(item.substr(dash + 1));
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    }
    return seeds;
}

int eventsPerSeed() { return std::stoi(environment("BOOK_RANDOM_EVENTS", "3000")); }

struct Run {
    std::uint64_t seed;
    int events;
    const char* onceShowed = nullptr;  // for a seed kept as a regression
    friend void PrintTo(const Run& run, std::ostream* out) {
        *out << "seed " << run.seed << ", " << run.events << " events";
    }
};

std::vector<Run> runsOfTheSeeds() {
    std::vector<Run> runs;
    for (const std::uint64_t seed : seedsToRun()) runs.push_back({seed, eventsPerSeed()});
    return runs;
}

// Seeds that once failed, each to just after the event that showed it.
const Run kRegressions[] = {
    {11471, 410, "event 409 tapped a point that only its whole units put on the exit question's YES"},
};

class RandomEvents : public BookFixture, public ::testing::WithParamInterface<Run> {
protected:
    // Runs one line as the script runner does, after writing it down. Until
    // exit is allowed no event may end the book.
    void run(const std::string& line, bool exitAllowed) {
        script_ << line << "\n" << std::flush;
        ++events_;
        std::string why;
        if (engine::runScriptLine(*driver, line, why) == engine::LineOutcome::Bad)
            FAIL() << "seed " << GetParam().seed << ", event " << events_ << ": " << line << ": " << why;
        if (!exitAllowed && engine->system().exitRequested())
            FAIL() << "seed " << GetParam().seed << ", event " << events_ << " ended the book: " << line;
        shown_.insert(currentScene());
        maker_->noteVisited(currentScene());
    }

    std::ofstream script_;
    std::unique_ptr<random_events::EventMaker> maker_;
    std::set<std::string> shown_;
    int events_ = 0;
};

TEST_P(RandomEvents, EveryPageTakesThemWithoutFault) {
    const auto [seed, events, onceShowed] = GetParam();
    const fs::path scripts = environment("BOOK_RANDOM_SCRIPTS", BOOK_BINARY_DIR "/random-events");
    fs::create_directories(scripts);
    const std::string path =
        (scripts / ((onceShowed ? "regression-seed-" : "seed-") + std::to_string(seed) + ".txt")).string();
    script_.open(path, std::ios::trunc);
    script_ << "# random events, seed " << seed << ", " << events << " events; replay in fresh folders:\n"
            << "# colouring-book --headless --script " << path << " --documents D --temporary T --pictures P\n"
            << std::flush;
    std::cerr << "seed " << seed << ": its events go to " << path << " as they run\n";

    startBook();
    maker_ = std::make_unique<random_events::EventMaker>(*engine, seed);
    for (int i = 0; i < events && !HasFatalFailure(); ++i) run(maker_->next(false), false);
    // Last the exit question, answered "YES", and what comes after the exit.
    for (int i = 0; i < 20 && !engine->system().exitRequested() && !HasFatalFailure(); ++i) {
        const auto* alert = engine->alerts().topmost();
        run(!alert ? "key back up" : alert->title == "EXIT" ? "answer 2" : "answer 1", true);
    }
    for (int i = 0; i < 50 && !HasFatalFailure(); ++i) run(maker_->next(true), true);
    ASSERT_FALSE(HasFailure()) << "replay " << path;
    EXPECT_TRUE(engine->system().exitRequested());

    std::vector<std::string> missing;
    for (int page = 4; page <= 31; ++page)
        if (!shown_.count("page_" + std::to_string(page))) missing.push_back("page_" + std::to_string(page));
    if (events >= kEventsToReachEveryLetter) {
        EXPECT_TRUE(missing.empty()) << "seed " << seed << " never reached " << ::testing::PrintToString(missing);
    }
    EXPECT_FALSE(shown_.count("page_3")) << "no control opens the page without a letter";

    int pictures = 0;
    std::error_code none;  // no folder when nothing was saved
    for (const auto& entry : fs::recursive_directory_iterator(folder.sub("pictures"), none))
        pictures += entry.is_regular_file();
    std::cerr << "seed " << seed << ": " << events_ << " events, " << 28 - missing.size() << " of 28 letter pages, "
              << shown_.size() << " scenes, " << engine->now() / 1000 << " s of book time, " << pictures
              << " pictures saved\n";
    if (!HasFailure()) {
        script_.close();
        fs::remove(path);
    }
}

std::string nameOf(const ::testing::TestParamInfo<Run>& run) { return "seed_" + std::to_string(run.param.seed); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::ValuesIn(runsOfTheSeeds()), nameOf);
INSTANTIATE_TEST_SUITE_P(Regressions, RandomEvents, ::testing::ValuesIn(kRegressions), nameOf);

}  // namespace
