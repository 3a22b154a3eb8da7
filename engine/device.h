#pragma once
#include <string>

namespace engine {

struct DeviceInfo {
    std::string model = "Desktop";
    int pixelHeight = 768;               // the screen's height in pixels
    std::string environment = "device";  // "simulator" when started as one
    std::string build = "2027.1";        // this engine's build: year, point, number
};

}  // namespace engine
