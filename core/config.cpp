/*
 * Builds the configuration from the device's model and pixel height; only the suffix table depends
 * on them, and the other fields keep their defaults.
 */
#include "core/config.h"

#include "engine/device.h"

namespace book {

double ContentConfig::actualContentWidth() const {
    switch (scale) {
        case ScaleMode::Fill: return contentWidth();
    }
    return contentWidth();
}

std::vector<ImageSuffix> imageSuffixTable(const std::string& model, int pixelHeight) {
    // The first test that holds decides.
    if (model.rfind("iPad", 0) == 0 && pixelHeight == 1024) return {{"@2", 0.5}};
    // An iPad 2048 pixels high misses the first test and gets no suffix here.
    if (pixelHeight > 1024) return {};
    return {{"@2", 0.4}};
}

ContentConfig evaluateConfig(const engine::DeviceInfo& device) {
    ContentConfig config;
    config.imageSuffix = imageSuffixTable(device.model, device.pixelHeight);
    return config;
}

}  // namespace book
