#pragma once
#include <map>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pictures decoded on a thread of their own while the platform starts, so
// that the first frame waits for the slower of the two, not for both.
//
// Each is also made at the size the window shows it, taking a picture pixel
// for a design unit at the window's scale (the first frame's full-screen
// pictures are made so): the first frame then copies a window's worth of
// pixels, not the whole picture, and draws it without scaling. A window as
// large as the design or larger takes the pictures as they are.
class ImagePrefetch {
public:
    explicit ImagePrefetch(const std::vector<std::string>& paths, double scaleX = 1, double scaleY = 1);
    ~ImagePrefetch();  // waits for the thread and frees what was not taken
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    struct Picture {
        SDL_Surface* whole = nullptr;         // the file's pixels
        SDL_Surface* atWindowSize = nullptr;  // null where the window's scale does not shrink it
    };
    // The decoded picture of a file asked for (the caller frees both), once
    // it is done; nulls for any other file, one already taken or one that
    // could not be read.
    Picture take(const std::string& path);

private:
    void finish();
    std::map<std::string, Picture> decoded_;  // the thread's until it is joined
    std::thread worker_;
};

}  // namespace engine
