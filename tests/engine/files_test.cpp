#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/files.h"
#include "tests/support/temp_folder.h"

using engine::Files;
using engine::Folders;
namespace fs = std::filesystem;

namespace {

unsigned modeOf(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Sets (or, without a value, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

Folders folders(const std::string& documents, const std::string& temporary, const std::string& pictures = {}) {
    Folders f;
    f.documents = documents;
    f.temporary = temporary;
    f.pictures = pictures;
    return f;
}

}  // namespace

TEST(Files, TheTemporaryFolderIsTheAppsOwn) {
    testing_support::TempFolder folder;
    const std::string fresh = folder.sub("a/b/temporary");
    Files files(folders(folder.sub("documents"), fresh, folder.sub("p")), "Book");
    EXPECT_EQ(modeOf(fresh), 0700u);
    EXPECT_EQ(files.temporaryPath("x.png"), fresh + "/x.png");

    const std::string shared = folder.sub("shared");
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    Files again(folders(folder.sub("documents"), shared), "Book");
    EXPECT_EQ(modeOf(shared), 0700u) << "an existing folder is made private too";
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
    ScopedEnv home("HOME", folder.sub("home"));
    ScopedEnv config("XDG_CONFIG_HOME", folder.path().string());
    ScopedEnv direct("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(Files::xdgPicturesFolder(), folder.sub("home") + "/Bilder");
    Files files(folders(folder.sub("d"), folder.sub("t")), "Colouring Book");
    EXPECT_EQ(files.folders().pictures, folder.sub("home") + "/Bilder/Colouring Book");
}
