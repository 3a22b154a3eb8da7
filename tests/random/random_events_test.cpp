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

class RandomEvents : public BookFixture, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    // Runs one line as the script runner does, after writing it down.
    void run(const std::string& line) {
        script_ << line << "\n" << std::flush;
        ++events_;
        std::string why;
        if (engine::runScriptLine(*driver, line, why) == engine::LineOutcome::Bad)
            FAIL() << "seed " << GetParam() << ", event " << events_ << ": " << line << ": " << why;
        shown_.insert(currentScene());
        maker_->noteVisited(currentScene());
    }

    std::ofstream script_;
    std::unique_ptr<random_events::EventMaker> maker_;
    std::set<std::string> shown_;
    int events_ = 0;
};

TEST_P(RandomEvents, EveryPageTakesThemWithoutFault) {
    const std::uint64_t seed = GetParam();
    const int events = eventsPerSeed();
    const fs::path scripts = environment("BOOK_RANDOM_SCRIPTS", BOOK_BINARY_DIR "/random-events");
    fs::create_directories(scripts);
    const std::string path = (scripts / ("seed-" + std::to_string(seed) + ".txt")).string();
    script_.open(path, std::ios::trunc);
    script_ << "# random events, seed " << seed << ", " << events << " events; replay in fresh folders:\n"
            << "# colouring-book --headless --script " << path << " --documents D --temporary T --pictures P\n"
            << std::flush;
    std::cerr << "seed " << seed << ": its events go to " << path << " as they run\n";

    startBook();
    maker_ = std::make_unique<random_events::EventMaker>(*engine, seed);
    for (int i = 0; i < events && !HasFatalFailure(); ++i) run(maker_->next(false));
    // Last the exit question, answered "YES", and what comes after the exit.
    for (int i = 0; i < 20 && !engine->system().exitRequested() && !HasFatalFailure(); ++i) {
        const auto* alert = engine->alerts().topmost();
        run(!alert ? "key back up" : alert->title == "EXIT" ? "answer 2" : "answer 1");
    }
    for (int i = 0; i < 50 && !HasFatalFailure(); ++i) run(maker_->next(true));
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

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::ValuesIn(seedsToRun()),
                         [](const auto& seedCase) { return "seed_" + std::to_string(seedCase.param); });

}  // namespace
