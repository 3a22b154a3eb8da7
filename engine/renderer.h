#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display.h"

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

// Draws stages through SDL_Renderer: in a window (accelerated, vsync), or on a
// 2048 x 1536 software surface when headless. One drawing path for both.
class Renderer {
public:
    // Without a bold font file the regular one is emboldened.
    Renderer(Console& console, SDL_Window* window, const std::string& fontPath, const std::string& boldFontPath);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws to the screen (the window, or the headless surface).
    void present(const Stage& stage);
    // Draws into a new 2048 x 1536 RGBA surface; the caller frees it.
    SDL_Surface* renderToSurface(const Stage& stage);
    // The pixels of the screen as last presented (headless), or a fresh render.
    SDL_Surface* screenshot(const Stage& stage);

    // Pixel size of an image file, or 0 x 0 when it cannot be read.
    bool imageSize(const std::string& path, int& width, int& height);
    // The width of a text in design units, as drawn at a size in design units.
    double textWidth(const std::string& text, double size, bool bold);

private:
    void draw(const Stage& stage, double scaleX, double scaleY);
    void drawObject(const DisplayObject& object, double ox, double oy, double sx, double sy, double alpha);
    void drawPaintLayer(const PaintLayer& layer, double ox, double oy, double sx, double sy, double alpha);
    void drawAlerts(const Alerts& alerts);
    void drawBanner(const BannerAds& banner);
    void fillRect(double x0, double y0, double x1, double y1, const struct Color& color, double alpha);
    void fillDisc(double cx, double cy, double radius, const struct Color& color, double alpha);
    void fillQuad(const double* xs, const double* ys, const struct Color& color, double alpha);
    void fillRoundedRect(const Bounds& bounds, double radius, const struct Color& color, double alpha);
    // A maxWidth above 0 shrinks the text to fit it, whatever the window's scale makes of the font.
    void drawText(const std::string& text, double cx, double cy, double size, const struct Color& color, double alpha,
                  bool bold = false, double maxWidth = 0);
    SDL_Texture* textureFor(const std::string& path);
    SDL_Texture* textureFor(const Image& image);
    TTF_Font* font(int pixelSize, bool bold = false);

    Console& console_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string fontPath_, boldFontPath_;
    double sx_ = 1, sy_ = 1;  // design unit to pixel
    std::map<std::string, SDL_Texture*> textures_;
    // Textures of objects that own their pixels, dropped when the object goes.
    struct OwnedTexture {
        std::weak_ptr<const DisplayObject> owner;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture*& ownedTexture(const DisplayObject& owner);
    void dropOrphanTextures();
    std::map<unsigned long long, OwnedTexture> ownedTextures_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // by pixel size and boldness
    struct TextKey {
        std::string text;
        int size;
        bool bold;
        bool operator<(const TextKey& o) const {
            if (size != o.size) return size < o.size;
            if (bold != o.bold) return bold < o.bold;
            return text < o.text;
        }
    };
    std::map<TextKey, SDL_Texture*> textTextures_;
    std::map<std::string, bool> reportedMissing_;
};

}  // namespace engine
