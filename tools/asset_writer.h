#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "draw/canvas.h"

namespace assets {

// Writes pictures into DIR/images and sounds into DIR/audio, refusing any
// picture that is not in the inventory at exactly its size.
class AssetWriter {
public:
    explicit AssetWriter(const std::filesystem::path& root);

    void image(const std::string& file, const draw::Canvas& picture);
    std::filesystem::path audioPath(const std::string& file) const;

    // Inventory pictures not written yet.
    std::set<std::string> missingImages() const;

private:
    std::filesystem::path images_;
    std::filesystem::path audio_;
    std::set<std::string> written_;
};

}  // namespace assets
