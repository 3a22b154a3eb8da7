#pragma once
#include <map>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pictures decoded on a thread of their own while the platform starts, so
// that the first frame waits for the slower of the two, not for both.
class ImagePrefetch {
public:
    explicit ImagePrefetch(const std::vector<std::string>& paths);
    ~ImagePrefetch();  // waits for the thread and frees what was not taken
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    // The decoded picture of a file asked for (the caller frees it), once it
    // is done; null for any other file, one already taken or one that could
    // not be read.
    SDL_Surface* take(const std::string& path);

private:
    void finish();
    std::map<std::string, SDL_Surface*> decoded_;  // the thread's until it is joined
    std::thread worker_;
};

}  // namespace engine
