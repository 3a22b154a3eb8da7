// The variables file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "core/atomic_file.h"
#include "core/vars_file.h"
#include "tests/book/book_fixture.h"
#include "tests/support/child_process.h"

namespace {

using book::VarRecord;
using nlohmann::json;

class VarsFile : public BookFixture {
protected:
    void SetUp() override { startEngine(options()); }
    std::string path() const { return folder.sub("documents") + "/zrnVars.json"; }
    std::string content() const {
        std::ifstream in(path(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void write(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
    json fileJson() const { return json::parse(content()); }
    book::ZrnVar& held() { return state().zrnVar; }
    // Every file in the documents folder (no temporary file may be left behind).
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.sub("documents")))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(VarsFile, FreshInstallCreatesTheMark) {
    ASSERT_TRUE(book::ensureVarsFile(*engine));
    EXPECT_EQ(content(), "{{}}");  // the four characters, no line end
    book::readZrnVar(*engine, held());
    EXPECT_FALSE(held().has_value());
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "anything"), std::nullopt);
    ASSERT_TRUE(held().has_value());  // nothing became an empty list
    EXPECT_TRUE(held()->empty());
    EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
}

TEST_F(VarsFile, AnExistingFileIsLeftAsItIs) {
    write("not json at all");
    ASSERT_TRUE(book::ensureVarsFile(*engine));
    EXPECT_EQ(content(), "not json at all");
}

TEST_F(VarsFile, StoringAppendsAndReplacesInPlace) {
    ASSERT_TRUE(book::ensureVarsFile(*engine));
    book::readZrnVar(*engine, held());
    book::saveZarnoVars(*engine, held(), {"score", 3});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"score","value":3}])"));
    ASSERT_TRUE(held());
    EXPECT_EQ(*held(), (std::vector<VarRecord>{{"score", 3}}));

    book::saveZarnoVars(*engine, held(), {"colour", "red"});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"score","value":3},{"name":"colour","value":"red"}])"));

    book::saveZarnoVars(*engine, held(), {"score", json{{"best", 9}}});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"score","value":{"best":9}},{"name":"colour","value":"red"}])"));
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "score"), json({{"best", 9}}));
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "colour"), json("red"));
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "missing"), std::nullopt);
    EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
}

TEST_F(VarsFile, TheFirstMatchingRecordGivesTheValue) {
    write(R"([{"name":"a","value":1},{"name":"a","value":2}])");
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "a"), json(1));
}

TEST_F(VarsFile, EmptyingThenStoringKeepsOnlyTheNewRecord) {
    ASSERT_TRUE(book::ensureVarsFile(*engine));
    book::saveZarnoVars(*engine, held(), {"a", 1});
    book::saveZarnoVars(*engine, held(), {"b", 2});
    book::zeroesZarnoVars(*engine);
    EXPECT_EQ(content(), "{{}}");
    // zrnVar keeps the old records until the file is read again.
    ASSERT_TRUE(held());
    EXPECT_EQ(held()->size(), 2u);
    book::saveZarnoVars(*engine, held(), {"c", 3});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"c","value":3}])"));
    EXPECT_EQ(*held(), (std::vector<VarRecord>{{"c", 3}}));
}

TEST_F(VarsFile, StoringWhileTheFileIsMissingOnlyCreatesTheMark) {
    ASSERT_FALSE(std::filesystem::exists(path()));
    book::saveZarnoVars(*engine, held(), {"a", 1});
    EXPECT_EQ(content(), "{{}}");
    EXPECT_FALSE(held().has_value());
}

TEST_F(VarsFile, EmptyOrForeignContentCountsAsNothing) {
    for (const std::string text : {"", "hello", "{{}} and more", "[{\"name\":\"a\",\"value\":1}"}) {
        write(text);
        book::readZrnVar(*engine, held());
        EXPECT_FALSE(held().has_value()) << text;
        book::saveZarnoVars(*engine, held(), {"n", true});
        EXPECT_EQ(fileJson(), json::parse(R"([{"name":"n","value":true}])")) << text;
    }
}

TEST_F(VarsFile, JsonOfAnotherShapeCountsAsNothing) {
    for (const std::string text :
         {R"({"name":"a","value":1})", "[1,2]", R"([{"name":"a"}])", R"([{"value":1}])", R"([{"name":3,"value":1}])",
          R"([{"name":"a","value":1},"x"])", "42", "\"text\"", "null"}) {
        write(text);
        book::readZrnVar(*engine, held());
        EXPECT_FALSE(held().has_value()) << text;
        EXPECT_EQ(book::zrnVarCheck(*engine, held(), "a"), std::nullopt) << text;
        ASSERT_TRUE(held().has_value()) << text;
        EXPECT_TRUE(held()->empty()) << text;
    }
    // An empty array is a list of no records; other keys and spacing are the writer's.
    write("[ ]");
    book::readZrnVar(*engine, held());
    ASSERT_TRUE(held().has_value());
    EXPECT_TRUE(held()->empty());
    write(R"([ {"value": 5, "name": "a", "extra": 0} ])");
    EXPECT_EQ(book::zrnVarCheck(*engine, held(), "a"), json(5));
}

// A value nested deeper than the limit counts as nothing, as JSON of another
// shape does: start-up keeps the file byte for byte, a later store starts the
// list anew, and the driver's state stays small. Copying and printing such a
// value recursed once a level: it crashed the book, or printed gigabytes.
TEST_F(VarsFile, ADeepValueCountsAsNothingAndTheFileKeepsItsBytes) {
    constexpr int kLimit = book::kMaxVarsValueDepth;
    auto nested = [](int depth, bool objects) {
        std::string value;
        for (int i = 0; i < depth; ++i) value += objects ? R"({"k":)" : "[";
        if (objects) value += "0";
        for (int i = 0; i < depth; ++i) value += objects ? "}" : "]";
        return value;
    };
    struct Case {
        int depth;
        bool objects;
        bool read;
    };
    const Case cases[] = {
        {kLimit - 1, false, true}, {kLimit, false, true}, {kLimit, true, true},   {kLimit + 1, false, false},
        {kLimit + 1, true, false}, {1000, false, false},  {400000, false, false},  // 800 KB, under the size the reader
                                                                                   // takes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.objects ? " objects" : " arrays"));
        const std::string value = nested(c.depth, c.objects);
        const std::string stored = R"([{"name":"a","value":)" + value + "}]";
        write(stored);
        startBook();
        EXPECT_EQ(content(), stored);
        EXPECT_EQ(held().has_value(), c.read);
        EXPECT_LT(driver->state().dump(2).size(), 64u * 1024);

        book::saveZarnoVars(*engine, held(), {"b", 2});
        const std::string kept = c.read ? R"({"name":"a","value":)" + value + "}," : "";
        EXPECT_EQ(fileJson(), json::parse("[" + kept + R"({"name":"b","value":2}])"));
    }
}

// Only brackets outside text count: inside a string, after an escaped quote,
// they are text; after an escaped backslash the string has ended.
TEST_F(VarsFile, BracketsInTextDoNotNest) {
    const std::string deep(book::kMaxVarsValueDepth + 3, '[');
    const std::string closed(deep.size(), ']');
    struct Case {
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {R"([{"name":")" + deep + R"(","value":")" + closed + R"("}])", true},
        {R"([{"name":"a","value":"\")" + deep + R"("}])", true},
        {R"([{"name":"\\","value":)" + deep + closed + "}]", false},
    };
    for (const Case& c : cases) {
        write(c.text);
        book::readZrnVar(*engine, held());
        EXPECT_EQ(held().has_value(), c.read) << c.text;
    }
}

TEST_F(VarsFile, TheMarkOnTheFirstLineStartsANewStore) {
    write("{{}}\nwhatever follows");
    book::saveZarnoVars(*engine, held(), {"a", 1});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"a","value":1}])"));
}

TEST_F(VarsFile, StoringBuildsFromTheCopyInMemoryNotFromTheFile) {
    write(R"([{"name":"a","value":1}])");
    book::readZrnVar(*engine, held());
    write(R"([{"name":"z","value":26}])");  // changed behind the store's back
    book::saveZarnoVars(*engine, held(), {"b", 2});
    EXPECT_EQ(fileJson(), json::parse(R"([{"name":"a","value":1},{"name":"b","value":2}])"));
}

TEST_F(VarsFile, ReadTextFileGivesTheWholeContentOrNothing) {
    EXPECT_EQ(book::readTextFile(*engine, "zrnVars.json"), std::nullopt);
    write("line one\nline two\n");
    EXPECT_EQ(book::readTextFile(*engine, "zrnVars.json"), "line one\nline two\n");
    std::filesystem::create_directory(folder.sub("documents") + "/folder");
    EXPECT_EQ(book::readTextFile(*engine, "folder"), std::nullopt);
}

TEST_F(VarsFile, WritesReplaceTheFileInOneStep) {
    write("{{}}");
    struct stat before {};
    ASSERT_EQ(::stat(path().c_str(), &before), 0);
    book::saveZarnoVars(*engine, held(), {"a", 1});
    struct stat after {};
    ASSERT_EQ(::stat(path().c_str(), &after), 0);
    // A new file took the old one's name (rename), rather than the old one being rewritten.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0644u);
    EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
}

TEST_F(VarsFile, AFailedWriteLeavesNoTemporaryFileAndTellsNobody) {
    // A folder in the file's place: the rename cannot replace it.
    std::filesystem::create_directory(path());
    EXPECT_FALSE(book::writeFileAtomically(path(), "{{}}"));
    book::zeroesZarnoVars(*engine);
    book::saveZarnoVars(*engine, held(), {"a", 1});
    EXPECT_TRUE(std::filesystem::is_directory(path()));
    EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
}

TEST_F(VarsFile, CannotCreateGivesTheConsoleLineAndTheFatalAlert) {
    std::filesystem::create_directory(path());  // neither readable as a file nor replaceable
    EXPECT_FALSE(book::ensureVarsFile(*engine));
    EXPECT_TRUE(engine->console().contains("Error to create file:" + path()));
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    EXPECT_EQ(engine->alerts().topmost()->title, "EXIT Fatal Error. Please close app");
    EXPECT_EQ(engine->alerts().topmost()->text, "Exit");
    EXPECT_EQ(engine->alerts().topmost()->buttons, std::vector<std::string>{"YES"});
    // Any answer but the button changes nothing.
    engine->alerts().cancel(engine->alerts().topmost()->id);
    EXPECT_FALSE(engine->system().exitRequested());
}

// The file is emptied only where it can be opened for writing; one that can
// be neither read nor written stops start-up and keeps every byte.
TEST_F(VarsFile, AnUnreadableFileIsLeftByteForByte) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        mode_t mode;
        bool ownedByTheBook;
        bool emptied;  // otherwise the fatal stop
    };
    const Case cases[] = {
        {"the book's own file of mode 000", 0000, true, false},
        {"another user's file", 0600, false, false},
        {"the book's own write-only file", 0200, true, true},
    };
    const std::string stored = R"([{"name":"a","value":1}])";
    // As root every file is readable: the book runs as another user, in documents of its own.
    if (root) {
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(folder.sub("documents").c_str(), testing_support::kOtherUser, testing_support::kOtherGroup),
                  0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.ownedByTheBook && !root) {
            std::cout << "[ SKIPPED  ] " << c.name << ": making another user's file needs root\n";
            continue;
        }
        write(stored);
        if (root && c.ownedByTheBook) {
            ASSERT_EQ(::chown(path().c_str(), testing_support::kOtherUser, testing_support::kOtherGroup), 0);
        }
        ASSERT_EQ(::chmod(path().c_str(), c.mode), 0);
        const int outcome = testing_support::runInChild([&] {
            if (root && !testing_support::becomeOtherUser()) return 3;
            if (book::ensureVarsFile(*engine)) return 0;
            return engine->alerts().open().size() == 1 ? 1 : 2;
        });
        ASSERT_EQ(::chmod(path().c_str(), 0600), 0);
        EXPECT_EQ(outcome, c.emptied ? 0 : 1) << "0: went on, 1: the fatal stop";
        EXPECT_EQ(content(), c.emptied ? "{{}}" : stored);
        EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
        std::filesystem::remove(path());
    }
}

// A FIFO, a device or a file over 1 MB is never waited on or read whole: its
// content counts as nothing, and it stays as it is.
TEST_F(VarsFile, SpecialAndHugeFilesCountAsNothingAndStay) {
    constexpr std::size_t kLimit = 1 << 20;
    // One record whose text makes the whole file size bytes long.
    auto recordOfSize = [](std::size_t size) {
        const std::string head = R"([{"name":"a","value":")", tail = R"("}])";
        return head + std::string(size - head.size() - tail.size(), 'x') + tail;
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool special;
        bool read;  // its record is read
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true, false},
        {"a symlink to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, true,
         false},
        {"a file of 1 MB and a byte", [&](const std::string& p) { std::ofstream(p) << recordOfSize(kLimit + 1); },
         false, false},
        {"a file of 1 MB", [&](const std::string& p) { std::ofstream(p) << recordOfSize(kLimit); }, false, true},
    };
    // A start-up that waits ends this test process instead of hanging it.
    struct TimeGuard {
        TimeGuard() { ::alarm(30); }
        ~TimeGuard() { ::alarm(0); }
    } guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path());
        const auto before = std::filesystem::symlink_status(path());
        const std::uintmax_t size = c.special ? 0 : std::filesystem::file_size(path());

        EXPECT_TRUE(book::ensureVarsFile(*engine));
        book::readZrnVar(*engine, held());
        EXPECT_EQ(held().has_value(), c.read);
        if (c.special) {
            book::saveZarnoVars(*engine, held(), {"b", 2});
            book::zeroesZarnoVars(*engine);
            EXPECT_EQ(book::zrnVarCheck(*engine, held(), "a"), std::nullopt);
        }

        const auto after = std::filesystem::symlink_status(path());
        EXPECT_EQ(after.type(), before.type());
        if (after.type() == std::filesystem::file_type::symlink) {
            EXPECT_EQ(std::filesystem::read_symlink(path()), "/dev/zero");
        }
        if (!c.special) {
            EXPECT_EQ(std::filesystem::file_size(path()), size);
        }
        EXPECT_EQ(documents(), std::vector<std::string>{"zrnVars.json"});
        std::filesystem::remove(path());
    }
}

}  // namespace
