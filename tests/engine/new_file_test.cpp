#include "engine/new_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Fails as a system call does, with errno set and -1 returned. As a template argument the error
// needs no capture, so each instance is a plain function.
template <int Error>
int failWith(const char*, const char*) {
    errno = Error;
    return -1;
}

struct Way {
    const char* name;
    engine::NamingCalls calls;
    bool named;  // whether the bytes take a name
};

}  // namespace

// Whichever way the folder allows, the bytes take the first free name and
// replace nothing; a way that fails for another reason leaves nothing.
TEST(NewFile, TakesTheFirstFreeNameByTheWayTheFolderAllows) {
    const auto system = engine::systemNamingCalls();
    // The first call in each pair stands for the hard link, the second for the rename. Errors that
    // mean "not available here" lead on to the next way, while EIO ends the attempt.
    const Way ways[] = {
        {"hard link", system, true},
        {"rename, where hard links are refused", {failWith<EPERM>, system.renameNoReplace}, true},
        {"rename, where hard links are not supported", {failWith<EOPNOTSUPP>, system.renameNoReplace}, true},
        {"written in place, where neither is there", {failWith<ENOSYS>, failWith<EINVAL>}, true},
        {"a link that fails", {failWith<EIO>, system.renameNoReplace}, false},
        {"a rename that fails", {failWith<EPERM>, failWith<EIO>}, false},
    };
    const std::string bytes(100000, '\x5a');
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        testing_support::TempFolder folder;
        std::ofstream(folder.sub("picture 1.jpg")) << "someone's picture";
        // Offers picture 1, which exists, then picture 2, so success must come from the second
        // call.
        int next = 0;
        const auto freshPath = [&] { return folder.sub("picture " + std::to_string(++next) + ".jpg"); };

        const std::optional<std::string> path = engine::writeNewFile(folder.path(), bytes, freshPath, way.calls);

        EXPECT_EQ(readAll(folder.sub("picture 1.jpg")), "someone's picture");
        // Counting all entries finds a leftover under any name: two are the old picture and the
        // new one, one is the old picture alone.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++files;
        if (way.named) {
            EXPECT_EQ(path, folder.sub("picture 2.jpg"));
            EXPECT_EQ(readAll(folder.sub("picture 2.jpg")), bytes);
            EXPECT_EQ(files, 2u) << "no scratch file left";
        } else {
            EXPECT_EQ(path, std::nullopt);
            EXPECT_EQ(files, 1u) << "nothing left";
        }
    }
}
