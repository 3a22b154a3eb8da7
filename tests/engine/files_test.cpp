/*
 * Runs the app's file handling against real folders, links, FIFOs and foreign files, and checks
 * which temporary folder it uses, what it reads and deletes there, and what it leaves alone. The
 * folder tests share one list of starting states: each puts a state in place, records it with
 * look, constructs Files, and looks again to see what changed. The states must be prepared before
 * Files is constructed, because the constructor chooses or makes the folder. Cases with another
 * user's files are added only when the tests run as root.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/environment_override.h"
#include "engine/files.h"
#include "tests/support/temp_folder.h"

using engine::EnvironmentOverride;
using engine::Files;
using engine::Folders;
namespace fs = std::filesystem;

namespace {

// Permission bits of what path leads to, including setuid, setgid and sticky. stat follows links,
// so a link reports its target's mode. A path that cannot be examined gives 0, the same as a mode
// without any bits.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// An empty temporary asks Files for its default folder, and an empty pictures for the folder
// derived from the user's settings.
Folders folders(const std::string& documents, const std::string& temporary, const std::string& pictures = {}) {
    Folders f;
    f.documents = documents;
    f.temporary = temporary;
    f.pictures = pictures;
    return f;
}

// One starting state for the place of the temporary folder. The cases run both with a folder the
// user gave and with the default one, so prepare works only with the two paths it is handed.
struct FolderCase {
    const char* what;
    // Puts something at path before the app starts; nothing for a missing folder.
    std::function<void(const std::string& path, const std::string& elsewhere)> prepare;
    // Whether Files may treat the place as private. It is true for a missing folder as well, since
    // Files then makes a private one itself.
    bool privateBefore;
};

// What may lie where the temporary folder is to be; elsewhere is a folder a link may lead to.
std::vector<FolderCase> folderCases() {
    // The mode is set by a separate chmod because the umask trims the mode of a newly made folder:
    // with a umask of 022, 0777 would end up as 0755.
    const auto folder = [](mode_t mode) {
        return [mode](const std::string& path, const std::string&) {
            fs::create_directory(path);
            ::chmod(path.c_str(), mode);
        };
    };
    const auto link = [](mode_t mode) {
        return [mode](const std::string& path, const std::string& elsewhere) {
            ::chmod(elsewhere.c_str(), mode);
            // The mode went to the folder behind the link. Even with 0700 there, the case expects
            // the place to count as not private, because a link is not a folder of its own.
            fs::create_symlink(elsewhere, path);
        };
    };
    std::vector<FolderCase> cases{
        {"nothing", [](const std::string&, const std::string&) {}, true},
        {"a private folder of this user", folder(0700), true},
        {"a folder open to others", folder(0777), false},
        {"a folder open to the group", folder(0750), false},
        {"a link to a private folder", link(0700), false},
        {"a link to a folder open to others", link(0755), false},
        {"a file", [](const std::string& path, const std::string&) { std::ofstream(path) << "x"; }, false},
    };
    if (::geteuid() == 0)  // only root can give a folder away
        cases.push_back({"a private folder of another user",
                         [](const std::string& path, const std::string&) {
                             fs::create_directory(path);
                             ::chmod(path.c_str(), 0700);
                             ::chown(path.c_str(), 65534, 65534);
                         },
                         false});
    return cases;
}

// What lies at a path, and in the folder a link may lead to.
struct Seen {
    struct stat st {};
    bool present = false;
    unsigned elsewhereMode = 0;
    std::string canvas;  // the file in that folder
};

Seen look(const std::string& path, const std::string& elsewhere) {
    Seen s;
    // lstat describes the entry itself. For a link that is the link's own mode and owner, so
    // replacing the link with a folder would show up in the comparison.
    s.present = ::lstat(path.c_str(), &s.st) == 0;
    s.elsewhereMode = modeOf(elsewhere);
    std::ifstream in(elsewhere + "/canvas_p5.jpg");
    // If the file is gone, the line stays empty and no longer equals "theirs", so this one string
    // reveals both a deletion and an overwrite.
    std::getline(in, s.canvas);
    return s;
}

// Stricter than a look at the mode: lstat makes a link fail even if it leads to a private folder,
// the owner must be the effective user, and group and others must have no bits at all. A mode of
// 0750 fails, since 0750 & 077 leaves 050.
bool isPrivateFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

TEST(Files, ATemporaryFolderTheUserGaveIsUsedAsItIsAndTrustedOnlyWhenItWasPrivate) {
    for (const std::string slash : {"", "/"}) {  // "link/" would lead through the link
        for (const FolderCase& c : folderCases()) {
            SCOPED_TRACE(c.what + slash);
            testing_support::TempFolder folder;
            // place is the bare path for the checks; given is what the user typed, with or without
            // the slash.
            const std::string place = folder.sub("temporary"), given = place + slash;
            const std::string elsewhere = folder.sub("elsewhere");
            fs::create_directory(elsewhere);
            ::chmod(elsewhere.c_str(), 0700);
            std::ofstream(elsewhere + "/canvas_p5.jpg") << "theirs";
            c.prepare(place, elsewhere);
            const Seen before = look(place, elsewhere);

            Files files(folders(folder.sub("documents"), given), "Book");
            EXPECT_EQ(files.folders().temporary, given);
            // The setting keeps its trailing slash as given, but a path built from it has a single
            // one.
            EXPECT_EQ(files.temporaryPath("x.png"), place + "/x.png");
            EXPECT_EQ(files.temporaryFolder().isPrivate(), c.privateBefore);
            // In the link cases a file of this name does exist behind the link, so following the
            // link would delete it and the canvas check below would fail.
            files.temporaryFolder().removeFile("canvas_p5.jpg");
            // The limit of 100 is far above the six bytes of "theirs", so size cannot be the
            // reason that nothing is read.
            EXPECT_FALSE(files.temporaryFolder().readFile("canvas_p5.jpg", 100));

            const Seen after = look(place, elsewhere);
            if (before.present) {
                EXPECT_EQ(after.st.st_mode, before.st.st_mode) << "the mode of a folder the app did not make stays";
                EXPECT_EQ(after.st.st_uid, before.st.st_uid);
            } else {
                EXPECT_TRUE(isPrivateFolder(place)) << "a missing folder is made private";
            }
            EXPECT_EQ(after.canvas, "theirs") << "nothing is read or deleted through a link";
            EXPECT_EQ(after.elsewhereMode, before.elsewhereMode);
        }
    }
    testing_support::TempFolder folder;
    Files nested(folders(folder.sub("documents"), folder.sub("a/b/temporary")), "Book");
    EXPECT_TRUE(isPrivateFolder(folder.sub("a/b/temporary"))) << "missing parents are made too";
    EXPECT_TRUE(nested.temporaryFolder().isPrivate());
}

TEST(Files, ADefaultTemporaryFolderThatIsNotPrivateGivesWayToAFreshOne) {
    for (const FolderCase& c : folderCases()) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        // Puts the default folder inside the test's own one. Declared after folder, it is undone
        // before that folder goes away.
        EnvironmentOverride runtime("XDG_RUNTIME_DIR", folder.sub("runtime"));
        // The default folder's name carries the user's number, so it has to be built the same way
        // here for prepare to hit the right place.
        const std::string usual = folder.sub("runtime/book-" + std::to_string(::getuid()));
        const std::string elsewhere = folder.sub("elsewhere");
        fs::create_directories(folder.sub("runtime"));
        fs::create_directory(elsewhere);
        ::chmod(elsewhere.c_str(), 0700);
        std::ofstream(elsewhere + "/canvas_p5.jpg") << "theirs";
        c.prepare(usual, elsewhere);
        const Seen before = look(usual, elsewhere);

        std::string used;
        {
            Files files(folders(folder.sub("documents"), ""), "Book");
            used = files.folders().temporary;
            // The usual folder is taken exactly when it was private or missing; otherwise the name
            // must differ.
            EXPECT_EQ(used == usual, c.privateBefore) << used;
            // A fresh folder lies beside the usual one, not in some other temporary place.
            EXPECT_EQ(fs::path(used).parent_path(), fs::path(folder.sub("runtime")));
            EXPECT_TRUE(isPrivateFolder(used));
            EXPECT_TRUE(files.temporaryFolder().isPrivate());
            files.temporaryFolder().removeFile("canvas_p5.jpg");
            // What the app may have there when it ends: a page snapshot, a link.
            std::ofstream(used + "/canvas_p3.jpg") << "a snapshot";
            // Cleaning up has to delete this link itself; following it would remove the file
            // elsewhere.
            fs::create_symlink(elsewhere + "/canvas_p5.jpg", used + "/canvas_p4.jpg");
        }
        // Files is destroyed by now. symlink_status does not follow a link, so a leftover link
        // would count as existing too.
        EXPECT_EQ(fs::exists(fs::symlink_status(used)), used == usual) << "a fresh folder goes with the app";

        const Seen after = look(usual, elsewhere);
        // If nothing was there, Files made the usual folder, and that one stays after the app
        // ends.
        EXPECT_EQ(after.present, before.present || c.privateBefore);
        if (before.present) {
            EXPECT_EQ(after.st.st_mode, before.st.st_mode);
            EXPECT_EQ(after.st.st_uid, before.st.st_uid);
        }
        EXPECT_EQ(after.canvas, "theirs");
        EXPECT_EQ(after.elsewhereMode, before.elsewhereMode);
    }
}

// Only the app's files go with the fresh folder: anything else keeps it.
TEST(Files, AFreshTemporaryFolderWithWhatTheAppNeverMakesStays) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    std::vector<Case> cases{
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
    };
    if (::geteuid() == 0)
        cases.push_back({"a file of another user", [](const std::string& path) {
                             std::ofstream(path) << "theirs";
                             ::chown(path.c_str(), 65534, 65534);
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        EnvironmentOverride runtime("XDG_RUNTIME_DIR", folder.sub("runtime"));
        // A usual folder open to everyone forces Files to make a fresh one, which is the only kind
        // it removes at its end.
        fs::create_directories(folder.sub("runtime/book-" + std::to_string(::getuid())));
        ::chmod(folder.sub("runtime/book-" + std::to_string(::getuid())).c_str(), 0777);
        std::string fresh;
        {
            Files files(folders(folder.sub("documents"), ""), "Book");
            fresh = files.folders().temporary;
            // Lies in the folder before Files is destroyed, so the cleanup meets both an entry it
            // must keep and one it must delete.
            c.make(fresh + "/other");
            std::ofstream(fresh + "/canvas_p3.jpg") << "a snapshot";
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(fresh + "/other")));
        EXPECT_FALSE(fs::exists(fresh + "/canvas_p3.jpg")) << "the app's own file goes all the same";
    }
}

TEST(Files, ANewPictureNameExistsNowhereYet) {
    testing_support::TempFolder folder;
    const std::string pictures = folder.sub("pictures");
    Files files(folders(folder.sub("d"), folder.sub("t"), pictures), "Book");
    fs::create_directory(pictures);
    const std::string first = files.newPicturePath(".jpg");
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(pictures));
    EXPECT_EQ(fs::path(first).extension(), ".jpg");
    EXPECT_FALSE(fs::exists(first));
    // Takes the first name, so that handing it out again would fail the checks below.
    std::ofstream(first) << "taken";
    const std::string second = files.newPicturePath(".jpg");
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(second));
}

TEST(Files, ThePhotoLibraryIsABookFolderInTheUsersPictures) {
    testing_support::TempFolder folder;
    std::ofstream(folder.sub("user-dirs.dirs")) << "# written by xdg-user-dirs-update\n"
                                                << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EnvironmentOverride home("HOME", folder.sub("home"));
    EnvironmentOverride config("XDG_CONFIG_HOME", folder.path().string());
    // Unset, so that a value in the environment the tests run in cannot decide the result.
    EnvironmentOverride direct("XDG_PICTURES_DIR", std::nullopt);
    // The file writes $HOME literally; the expected path shows that it is replaced with the
    // overridden home folder.
    EXPECT_EQ(Files::xdgPicturesFolder(), folder.sub("home") + "/Bilder");
    Files files(folders(folder.sub("d"), folder.sub("t")), "Colouring Book");
    EXPECT_EQ(files.folders().pictures, folder.sub("home") + "/Bilder/Colouring Book");
}

TEST(Files, OnlyARegularFileOfThisUserInThePrivateTemporaryFolderIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        // Nothing means the read is refused, while an empty string means that an empty file was
        // read.
        std::optional<std::string> read;
    };
    std::vector<Case> cases{
        {"a file at the limit", [](const std::string& path) { std::ofstream(path) << "1234"; }, "1234"},
        {"an empty file", [](const std::string& path) { std::ofstream{path}; }, ""},
        {"a file over the limit", [](const std::string& path) { std::ofstream(path) << "12345"; }, std::nullopt},
        {"a link to a file", [](const std::string& path) { fs::create_symlink(path + ".real", path); }, std::nullopt},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, std::nullopt},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, std::nullopt},
    };
    if (::geteuid() == 0)
        cases.push_back({"a file of another user",
                         [](const std::string& path) {
                             std::ofstream(path) << "1234";
                             ::chown(path.c_str(), 65534, 65534);
                         },
                         std::nullopt});
    testing_support::TempFolder folder;
    Files files(folders(folder.sub("documents"), folder.sub("temporary")), "Book");
    // Gives the link case a real target of four readable bytes. With a dangling link, a failed
    // read would prove nothing.
    std::ofstream(files.temporaryPath("f.real")) << "1234";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(files.temporaryPath("f"));
        ::alarm(60);  // a read that waits on a FIFO ends the test program here
        // The limit is inclusive: the four bytes of "1234" are read, the five of "12345" are
        // refused.
        const auto bytes = files.temporaryFolder().readFile("f", 4);
        ::alarm(0);
        EXPECT_EQ(bytes.has_value(), c.read.has_value());
        if (bytes && c.read) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.read);
        }
        // Asked before removeFile, since afterwards the kind of the entry can no longer be told.
        const bool isFolder = fs::is_directory(fs::symlink_status(files.temporaryPath("f")));
        files.temporaryFolder().removeFile("f");
        EXPECT_EQ(fs::exists(fs::symlink_status(files.temporaryPath("f"))), isFolder) << "any entry but a folder goes";
        // Clears the folder that removeFile left, so that the next case can use the same name.
        fs::remove_all(files.temporaryPath("f"));
    }
    EXPECT_TRUE(fs::exists(files.temporaryPath("f.real"))) << "what a link leads to stays";
}
