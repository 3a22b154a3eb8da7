#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "draw_list.h"
#include "image_prefetch.h"
#include "layer_scaling.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Console;
class Alerts;
class BannerAds;
class PaintLayer;

// What one frame shows: the scenes' views bottom first, then the overlays.
struct Stage {
    std::vector<std::shared_ptr<Group>> views;
    const Alerts* alerts = nullptr;
    const BannerAds* banner = nullptr;
};

// Draws stages through SDL_Renderer: in a window (accelerated with vsync, or
// software where GL has no GPU: see createWindowRenderer), or on a software
// surface off screen (2048 x 1536 when headless). One drawing path for all.
//
// The screen keeps the last frame, so a present draws again only the pixels
// that changed since the one before: the accelerated window keeps its frame
// in a texture (its back buffer is undefined after a present); a software
// window and an off-screen surface keep it on the screen itself. Below the
// topmost paint layer, everything is composed once into a texture of its own
// and copied from, so a new mark costs its own few pixels.
//
// What is drawn again in part must come out as the whole frame draws it, so
// what a screen shows at another scale is copied whole pixel onto whole
// pixel from a copy at that scale: a paint layer's, made here from its
// pixels (layer_scaling.h), and on a software renderer each scaled picture's.
class Renderer {
public:
    // Where a frame is kept between presents.
    enum class Keeping { OnScreen, InTexture };

    // window null: headless, on a 2048 x 1536 surface. Without a bold font
    // file the regular one is emboldened. firstImages: pictures being decoded
    // for the first frame, used by it and dropped once it is presented.
    Renderer(Console& console, SDL_Window* window, const std::string& fontPath, const std::string& boldFontPath,
             std::unique_ptr<ImagePrefetch> firstImages = nullptr);
    // Off screen, on a surface of width x height (firstImages: as in a window).
    Renderer(Console& console, int width, int height, const std::string& fontPath, const std::string& boldFontPath,
             Keeping keeping, std::unique_ptr<ImagePrefetch> firstImages = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& fontPath() const { return fontPath_; }
    const std::string& boldFontPath() const { return boldFontPath_; }
    // Brings the screen up to the stage, drawing only where it changed since
    // the last present; draws and presents nothing when nothing did.
    void present(const Stage& stage);
    // The screen's pixels are lost (window exposed, targets reset): the next
    // present draws the whole frame.
    void invalidate() {
        kept_ = false;
        inBelow_.clear();
    }
    // The surface off screen; null in a window.
    SDL_Surface* screen() const { return headlessSurface_; }
    // Draws the whole frame into a new RGBA surface (2048 x 1536 unless
    // told); the caller frees it.
    SDL_Surface* renderToSurface(const Stage& stage, int width = int(kDesignWidth), int height = int(kDesignHeight));
    // The pixels of the screen as last presented (headless), or a fresh render.
    SDL_Surface* screenshot(const Stage& stage);

    // Pixel size of an image file, or 0 x 0 when it cannot be read.
    bool imageSize(const std::string& path, int& width, int& height);
    // The width of a text in design units, as drawn at a size in design units.
    double textWidth(const std::string& text, double size, bool bold);

    // Textures held: each lives only while what it shows does (an image of
    // its file, an object's own pixels or text), apart from the engine's own
    // overlay texts and the kept frame.
    std::size_t textureCount() const {
        return fileTextures_.size() + ownedTextures_.size() + scaledLayers_.size() + objectTexts_.size() +
               textTextures_.size();
    }

private:
    void createOffScreen(int width, int height);
    void draw(const Stage& stage, double scaleX, double scaleY);
    // A leaf of the tree, as forEachDrawn hands it over.
    void drawObject(const DisplayObject& object, double ox, double oy, double sx, double sy, double alpha);
    void drawItem(const DrawItem& item, const Stage& stage);
    // The stage as draw items, with their boxes at the current scale.
    void collect(const Stage& stage, std::vector<DrawItem>& items);
    Bounds pixelBox(const DisplayObject& object, double ox, double oy, double sx, double sy);
    Bounds toPixels(const Bounds& design) const;
    // Where a paint layer's pixels land on the screen at the current scale.
    LayerPlacement placementOf(const PaintLayer& layer, double ox, double oy, double sx, double sy) const;
    // Present's parts: the textures it keeps, the whole frame, a region of it, the flip.
    bool keepFrameOfSize(int width, int height);
    void drawWhole(const Stage& stage);
    void repair(const Stage& stage, const SDL_Rect& region);
    bool composeBelow(const Stage& stage, std::size_t count);
    void show(const SDL_Rect& region, bool whole);
    void dropKeptTextures();
    void drawPaintLayer(const PaintLayer& layer, double ox, double oy, double sx, double sy, double alpha);
    // The layer's texture brought up to its pixels: the layer's own when its
    // pixels are the screen's, else its copy at the screen's scale. `area`:
    // the screen pixels the texture holds.
    SDL_Texture* layerTexture(PaintLayer& layer, const LayerPlacement& placement, SDL_Rect& area);
    SDL_Texture* scaledLayerTexture(PaintLayer& layer, const LayerPlacement& placement, SDL_Rect& area);
    void drawAlerts(const Alerts& alerts);
    void drawBanner(const BannerAds& banner);
    void fillRect(double x0, double y0, double x1, double y1, const struct Color& color, double alpha);
    void fillDisc(double cx, double cy, double radius, const struct Color& color, double alpha);
    void fillQuad(const double* xs, const double* ys, const struct Color& color, double alpha);
    void fillRoundedRect(const Bounds& bounds, double radius, const struct Color& color, double alpha);
    // A maxWidth above 0 shrinks the text to fit it, whatever the window's scale makes of the font.
    // owner: the Text object drawn, whose texture goes with it; none for the overlays' texts.
    void drawText(const std::string& text, double cx, double cy, double size, const struct Color& color, double alpha,
                  bool bold = false, double maxWidth = 0, const DisplayObject* owner = nullptr);
    SDL_Texture* textTexture(const std::string& text, int pixelSize, bool bold = false,
                             const DisplayObject* owner = nullptr);
    SDL_Texture* renderText(const std::string& text, int pixelSize, bool bold);
    // The texture of an image drawn at drawnWidth x drawnHeight pixels.
    SDL_Texture* textureFor(const Image& image, double drawnWidth, double drawnHeight);
    // Where an image lands on the screen, in pixels.
    SDL_FRect imageRect(const DisplayObject& image, double ox, double oy, double sx, double sy) const;
    // The texture an image is drawn from into `dst`: on a software renderer,
    // its copy at that size when there is one, made if `scaleNow` (which sets
    // the render target: never while a frame is being drawn).
    SDL_Texture* imageTexture(const Image& image, const SDL_FRect& dst, bool scaleNow);
    // Every image of the stage given its copy at the size it is drawn; one
    // image of a frame's draw items.
    void scaleImages(const Stage& stage);
    void scaleImage(const DrawItem& item);
    SDL_Texture* pictureTexture(SDL_Surface* picture);
    TTF_Font* font(int pixelSize, bool bold = false);

    Console& console_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = true;  // SDL's own renderer, on a surface
    std::string fontPath_, boldFontPath_;
    double sx_ = 1, sy_ = 1;  // design unit to pixel
    // A software renderer's copy of a picture at the size it is drawn, so it
    // is drawn whole pixel onto whole pixel: SDL scales a copy cut by a clip
    // from a place of its own, a pixel off where the whole copy puts it.
    struct AtDrawnSize {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    AtDrawnSize& atDrawnSize(const Image& image);
    static void drop(AtDrawnSize& copy);
    // Textures of image files, shared by the images that show the same file
    // and dropped when the last of them goes (with its page's view).
    struct FileTexture {
        SDL_Texture* texture = nullptr;  // null when the file could not be loaded
        AtDrawnSize drawn;
        // While the texture is a first image's copy at the window's size: the
        // file's pixels, for the texture the image takes at any other size.
        SDL_Surface* whole = nullptr;
        std::map<unsigned long long, std::weak_ptr<const DisplayObject>> users;  // by serial
    };
    std::map<std::string, FileTexture> fileTextures_;
    std::unique_ptr<ImagePrefetch> firstImages_;
    // Textures of objects that own their pixels, dropped when the object goes.
    struct OwnedTexture {
        std::weak_ptr<const DisplayObject> owner;
        SDL_Texture* texture = nullptr;
        AtDrawnSize drawn;
    };
    SDL_Texture*& ownedTexture(const DisplayObject& owner);
    void dropUnusedTextures();
    // Returns the memory of freed pictures to the system, once they were freed.
    void handBackFreedMemory();
    bool picturesFreed_ = false;
    std::map<unsigned long long, OwnedTexture> ownedTextures_;
    // A paint layer at the screen's scale, made here rather than by the GPU's
    // filter: one placement for the life of a size, whole pixels that any
    // part of a frame copies alike, and marks without a dark rim.
    struct ScaledLayer {
        std::weak_ptr<const DisplayObject> owner;
        SDL_Texture* texture = nullptr;
        LayerPlacement placement;
        Bounds area;  // the screen pixels it holds
    };
    std::map<unsigned long long, ScaledLayer> scaledLayers_;  // by serial
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;         // by pixel size and boldness
    struct TextKey {
        std::string text;
        int size;
        bool bold;
        bool operator==(const TextKey&) const = default;
        bool operator<(const TextKey& o) const {
            if (size != o.size) return size < o.size;
            if (bold != o.bold) return bold < o.bold;
            return text < o.text;
        }
    };
    // Texts of Text objects, dropped when the object goes, drawn again when the size changes.
    struct ObjectText {
        std::weak_ptr<const DisplayObject> owner;
        TextKey key;
        SDL_Texture* texture = nullptr;
    };
    std::map<unsigned long long, ObjectText> objectTexts_;  // by serial
    // The overlays' texts (banner, alerts): the engine's own, a handful.
    std::map<TextKey, SDL_Texture*> textTextures_;
    std::map<std::string, bool> reportedMissing_;

    // This renderer's accounts with paint layers: its textures, its screen.
    static unsigned long long newReader();
    const unsigned long long textureReader_ = newReader(), scaledReader_ = newReader(), screenReader_ = newReader();

    // What the screen shows, kept between presents.
    Keeping keeping_ = Keeping::OnScreen;
    bool kept_ = false;  // the screen holds the frame of shown_
    int keptWidth_ = 0, keptHeight_ = 0;
    std::vector<DrawItem> shown_;    // the items of the frame on the screen (objects not to be read)
    std::vector<DrawItem> items_;    // the frame being made
    SDL_Texture* frame_ = nullptr;   // Keeping::InTexture: the whole frame
    SDL_Texture* below_ = nullptr;   // what lies below the topmost paint layer, composed
    std::vector<DrawItem> inBelow_;  // the items below_ was composed of
};

}  // namespace engine
