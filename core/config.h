#pragma once
#include <string>
#include <vector>

namespace engine {
struct DeviceInfo;
}

namespace book {

// The content-area configuration, given in portrait terms: the
// book runs in landscape, where the same area is 2048 wide and 1536 high.
enum class ScaleMode {
    Fill,  // stretched to fill the whole screen, each axis scaled on its own
};

// One entry of the image-suffix table: files with this suffix are taken
// when the content scale passes the threshold (the platform's rule).
struct ImageSuffix {
    std::string suffix;
    double threshold = 0;
    bool operator==(const ImageSuffix&) const = default;
};

struct ContentConfig {
    int width = 1536;
    int height = 2048;
    int fps = 60;
    ScaleMode scale = ScaleMode::Fill;
    std::vector<ImageSuffix> imageSuffix;  // none, or "@2" with its threshold

    // The design space the pages lay out in: the area in landscape.
    double contentWidth() const { return height; }
    double contentHeight() const { return width; }
    // The width, in design units, of what the screen really shows. Stretched
    // to fill, every screen shows exactly the design space, whatever its size.
    double actualContentWidth() const;
};

// The image-suffix table for a device: "@2" at 0.5 on an "iPad" whose screen
// is exactly 1024 pixels high, none above 1024 pixels, else "@2" at 0.4.
std::vector<ImageSuffix> imageSuffixTable(const std::string& model, int pixelHeight);

// Evaluated once, before main, from the device information.
ContentConfig evaluateConfig(const engine::DeviceInfo& device);

}  // namespace book
