/*
 * Checks generated pictures against the inventory before saving them: the name must be listed and
 * the size must match exactly. Successful saves are remembered, so the pictures still to be drawn
 * can be listed at any time. A refusal or a failed save ends in an exception.
 */
#include "asset_writer.h"

#include <SDL.h>

#include <stdexcept>

#include "asset_inventory.h"

namespace assets {

AssetWriter::AssetWriter(const std::filesystem::path& root) : images_(root / "images"), audio_(root / "audio") {
    std::filesystem::create_directories(images_);
    std::filesystem::create_directories(audio_);
}

void AssetWriter::image(const std::string& file, const draw::Canvas& picture) {
    for (const ImageAsset& asset : allImages()) {
        if (asset.file != file) continue;
        if (asset.width != picture.width() || asset.height != picture.height()) {
            throw std::runtime_error(file + " drawn at the wrong size");
        }
        if (!picture.savePng((images_ / file).string())) {
            throw std::runtime_error(file + ": " + SDL_GetError());
        }
        // Reached only once the file is saved, so a picture whose save failed still counts as
        // missing.
        written_.insert(file);
        return;
    }
    throw std::runtime_error(file + " is not in the inventory");
}

std::filesystem::path AssetWriter::audioPath(const std::string& file) const { return audio_ / file; }

std::set<std::string> AssetWriter::missingImages() const {
    std::set<std::string> missing;
    for (const ImageAsset& asset : allImages()) {
        if (!written_.contains(asset.file)) missing.insert(asset.file);
    }
    return missing;
}

}  // namespace assets
