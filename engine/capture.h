#pragma once
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

class Engine;
class Image;

struct CaptureResult {
    bool saved = false;            // the picture reached the photo library
    std::string path;              // where, when saved
    std::shared_ptr<Image> image;  // the picture, left on top of the current view
};

// Pictures of the screen. Alerts and the banner are never in them.
class Capture {
public:
    explicit Capture(Engine& engine) : engine_(engine) {}
    // The current scenes into the photo library, as a new file. Saved only
    // when the whole picture is in place under its own name; otherwise no file is left.
    CaptureResult screenToLibrary();
    // A screen rectangle (design units) as an image, placed on top of the current view.
    std::shared_ptr<Image> bounds(double xMin, double yMin, double xMax, double yMax);
    static bool saveJpeg(const Image& image, const std::string& path, int quality = 92);
    // The picture's bytes the way the photo library stores them, or nothing when it cannot be encoded.
    static std::optional<std::string> encodePicture(SDL_Surface* surface);
    static const char* pictureExtension();

private:
    Engine& engine_;
};

}  // namespace engine
