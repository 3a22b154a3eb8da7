#include "renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ads.h"
#include "alert_layout.h"
#include "console.h"
#include "frame_damage.h"
#include "paint_layer.h"
#include "png_decoder.h"
#include "window_renderer.h"

namespace engine {
namespace {

SDL_Color toSdl(const Color& c, double alpha) {
    auto byte = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

}  // namespace

unsigned long long Renderer::newReader() {
    static unsigned long long readers = 0;
    return ++readers;
}

Renderer::Renderer(Console& console, SDL_Window* window, const std::string& fontPath, const std::string& boldFontPath,
                   std::unique_ptr<ImagePrefetch> firstImages)
    : console_(console),
      window_(window),
      fontPath_(fontPath),
      boldFontPath_(boldFontPath),
      firstImages_(std::move(firstImages)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (window_) {
        renderer_ = createWindowRenderer(window_);
        // A software renderer draws on the window's own surface, which keeps its pixels.
        SDL_RendererInfo info;
        const bool software = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        keeping_ = software ? Keeping::OnScreen : Keeping::InTexture;
        software_ = software;
    } else {
        createOffScreen(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    }
    if (!renderer_) console_.print(std::string("no renderer: ") + SDL_GetError());
    if (fontPath_.empty()) console_.print("no system font found: texts are not drawn");
}

Renderer::Renderer(Console& console, int width, int height, const std::string& fontPath,
                   const std::string& boldFontPath, Keeping keeping, std::unique_ptr<ImagePrefetch> firstImages)
    : console_(console),
      fontPath_(fontPath),
      boldFontPath_(boldFontPath),
      firstImages_(std::move(firstImages)),
      keeping_(keeping) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    createOffScreen(width, height);
    if (!renderer_) console_.print(std::string("no renderer: ") + SDL_GetError());
}

void Renderer::createOffScreen(int width, int height) {
    headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!headlessSurface_) return;
    // Copied out as it is: blended onto a clear picture, the alpha that
    // translucent drawing leaves below 255 would darken the picture there.
    SDL_SetSurfaceBlendMode(headlessSurface_, SDL_BLENDMODE_NONE);
    renderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
}

Renderer::~Renderer() {
    dropKeptTextures();
    for (auto& [k, t] : fileTextures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        drop(t.drawn);
        SDL_FreeSurface(t.whole);
    }
    for (auto& [k, t] : ownedTextures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        drop(t.drawn);
    }
    for (auto& [k, t] : scaledLayers_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : objectTexts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : textTextures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (headlessSurface_) SDL_FreeSurface(headlessSurface_);
}

bool Renderer::imageSize(const std::string& path, int& width, int& height) {
    width = height = 0;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    width = s->w;
    height = s->h;
    SDL_FreeSurface(s);
    return true;
}

SDL_Texture* Renderer::pictureTexture(SDL_Surface* picture) {
    SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer_, picture) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* Renderer::textureFor(const Image& image, double drawnWidth, double drawnHeight) {
    if (!image.surface()) {
        auto [it, added] = fileTextures_.try_emplace(image.path());
        FileTexture& file = it->second;
        file.users.try_emplace(image.serial(), image.weak_from_this());
        if (added) {
            ImagePrefetch::Picture picture = firstImages_ ? firstImages_->take(image.path()) : ImagePrefetch::Picture{};
            if (!picture.whole) picture.whole = loadPicture(image.path());
            if (picture.atWindowSize) {
                file.texture = pictureTexture(picture.atWindowSize);
                SDL_FreeSurface(picture.atWindowSize);
                file.whole = picture.whole;
            } else {
                file.texture = pictureTexture(picture.whole);
                SDL_FreeSurface(picture.whole);
            }
            if (!file.texture) console_.print("could not load image: " + image.path());
        }
        int w = 0, h = 0;
        if (file.whole && file.texture) SDL_QueryTexture(file.texture, nullptr, nullptr, &w, &h);
        if (file.whole && (std::abs(drawnWidth - w) > 0.5 || std::abs(drawnHeight - h) > 0.5)) {
            // Any other size is drawn from the whole picture, as it would be without the copy.
            if (file.texture) SDL_DestroyTexture(file.texture);
            drop(file.drawn);
            file.texture = pictureTexture(file.whole);
            SDL_FreeSurface(std::exchange(file.whole, nullptr));
        }
        return file.texture;
    }
    SDL_Texture*& texture = ownedTexture(image);
    if (!texture) texture = pictureTexture(image.surface());
    return texture;
}

SDL_FRect Renderer::imageRect(const DisplayObject& object, double ox, double oy, double sx, double sy) const {
    const double cx = ox + sx * object.x(), cy = oy + sy * object.y();
    const double osx = sx * object.xScale(), osy = sy * object.yScale();
    const double w = std::abs(object.width() * osx), h = std::abs(object.height() * osy);
    return {float((cx - w / 2) * sx_), float((cy - h / 2) * sy_), float(w * sx_), float(h * sy_)};
}

void Renderer::drop(AtDrawnSize& copy) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy = {};
}

Renderer::AtDrawnSize& Renderer::atDrawnSize(const Image& image) {
    if (!image.surface()) return fileTextures_[image.path()].drawn;
    return ownedTextures_[image.serial()].drawn;
}

SDL_Texture* Renderer::imageTexture(const Image& image, const SDL_FRect& dst, bool scaleNow) {
    SDL_Texture* texture = textureFor(image, dst.w, dst.h);
    if (!texture || !software_) return texture;
    // The size the software renderer gives the copy: its float size cut to whole pixels.
    const int w = int(dst.w), h = int(dst.h);
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (w <= 0 || h <= 0 || SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0 || (tw == w && th == h))
        return texture;
    AtDrawnSize& drawn = atDrawnSize(image);
    if (drawn.texture && drawn.width == w && drawn.height == h) return drawn.texture;
    if (!scaleNow) return texture;
    drop(drawn);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return texture;
    // Scaled by SDL as it scales a whole copy: into a picture of that size, then laid on.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    drawn = {copy, w, h};
    return copy;
}

void Renderer::scaleImages(const Stage& stage) {
    if (!software_) return;
    for (const auto& view : stage.views)
        forEachDrawn(*view, 0, 0, 1, 1, 1,
                     [this](const DisplayObject& object, double ox, double oy, double sx, double sy, double) {
                         if (object.kind() == DisplayObject::Kind::Image)
                             imageTexture(static_cast<const Image&>(object), imageRect(object, ox, oy, sx, sy), true);
                     });
}

SDL_Texture*& Renderer::ownedTexture(const DisplayObject& owner) {
    auto& entry = ownedTextures_[owner.serial()];
    if (entry.owner.expired()) entry.owner = owner.weak_from_this();
    return entry.texture;
}

void Renderer::dropUnusedTextures() {
    auto dropExpired = [this](auto& textures) {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                if constexpr (requires { it->second.drawn; }) drop(it->second.drawn);
                picturesFreed_ = true;
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    };
    dropExpired(ownedTextures_);
    dropExpired(scaledLayers_);
    dropExpired(objectTexts_);
    for (auto it = fileTextures_.begin(); it != fileTextures_.end();) {
        auto& users = it->second.users;
        std::erase_if(users, [](const auto& user) { return user.second.expired(); });
        if (users.empty()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            drop(it->second.drawn);
            SDL_FreeSurface(it->second.whole);
            picturesFreed_ = true;
            it = fileTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* Renderer::font(int pixelSize, bool bold) {
    pixelSize = std::max(4, pixelSize);
    auto it = fonts_.find({pixelSize, bold});
    if (it != fonts_.end()) return it->second;
    const bool ownBoldFile = bold && !boldFontPath_.empty();
    const std::string& path = ownBoldFile ? boldFontPath_ : fontPath_;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (f && bold && !ownBoldFile) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[{pixelSize, bold}] = f;
    return f;
}

double Renderer::textWidth(const std::string& text, double size, bool bold) {
    TTF_Font* f = font(static_cast<int>(std::lround(size)), bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return estimatedTextWidth(text, size, bold);
    return w;
}

void Renderer::fillRect(double x0, double y0, double x1, double y1, const Color& color, double alpha) {
    const SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{float(x0 * sx_), float(y0 * sy_), float((x1 - x0) * sx_), float((y1 - y0) * sy_)};
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::fillDisc(double cx, double cy, double radius, const Color& color, double alpha) {
    const SDL_Color c = toSdl(color, alpha);
    if (c.a == 0 || radius <= 0) return;
    const double rpx = radius * std::max(sx_, sy_);
    const int n = std::clamp(static_cast<int>(rpx * 1.5), 12, 96);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(std::size_t(n) * 3);
    const SDL_FPoint centre{float(cx * sx_), float(cy * sy_)};
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
        vertices.push_back({centre, c, {0, 0}});
        vertices.push_back(
            {{float((cx + radius * std::cos(a0)) * sx_), float((cy + radius * std::sin(a0)) * sy_)}, c, {0, 0}});
        vertices.push_back(
            {{float((cx + radius * std::cos(a1)) * sx_), float((cy + radius * std::sin(a1)) * sy_)}, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
}

void Renderer::fillRoundedRect(const Bounds& b, double radius, const Color& color, double alpha) {
    const SDL_Color c = toSdl(color, alpha);
    if (c.a == 0 || b.width() <= 0 || b.height() <= 0) return;
    radius = std::clamp(radius, 0.0, std::min(b.width(), b.height()) / 2);
    const int steps = std::clamp(static_cast<int>(radius * std::max(sx_, sy_) / 3), 1, 24);
    // The outline runs clockwise corner by corner; a fan from the centre fills it (it is convex).
    const double corners[4][3] = {{b.xMax - radius, b.yMax - radius, 0},
                                  {b.xMin + radius, b.yMax - radius, M_PI / 2},
                                  {b.xMin + radius, b.yMin + radius, M_PI},
                                  {b.xMax - radius, b.yMin + radius, 3 * M_PI / 2}};
    std::vector<SDL_Vertex> vertices{
        {{float((b.xMin + b.xMax) / 2 * sx_), float((b.yMin + b.yMax) / 2 * sy_)}, c, {0, 0}}};
    for (const auto& [x, y, start] : corners)
        for (int i = 0; i <= steps; ++i) {
            const double a = start + M_PI / 2 * i / steps;
            vertices.push_back(
                {{float((x + radius * std::cos(a)) * sx_), float((y + radius * std::sin(a)) * sy_)}, c, {0, 0}});
        }
    const int outline = static_cast<int>(vertices.size()) - 1;
    std::vector<int> indices;
    for (int i = 0; i < outline; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % outline});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void Renderer::fillQuad(const double* xs, const double* ys, const Color& color, double alpha) {
    const SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{float(xs[i] * sx_), float(ys[i] * sy_)}, c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Renderer::drawText(const std::string& text, double cx, double cy, double size, const Color& color, double alpha,
                        bool bold, double maxWidth, const DisplayObject* owner) {
    if (text.empty()) return;
    SDL_Texture* texture = textTexture(text, static_cast<int>(std::lround(size * sy_)), bold, owner);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Color c = toSdl(color, alpha);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const double shrink = maxWidth > 0 && w > maxWidth * sx_ ? maxWidth * sx_ / w : 1;
    const double dw = w * shrink, dh = h * shrink;
    SDL_FRect dst{float(cx * sx_ - dw / 2), float(cy * sy_ - dh / 2), float(dw), float(dh)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

SDL_Texture* Renderer::textTexture(const std::string& text, int pixelSize, bool bold, const DisplayObject* owner) {
    TextKey key{text, pixelSize, bold};
    if (!owner) {
        auto [it, added] = textTextures_.try_emplace(key, nullptr);
        if (added) it->second = renderText(text, pixelSize, bold);
        return it->second;
    }
    ObjectText& entry = objectTexts_[owner->serial()];
    const bool current = !entry.owner.expired() && entry.key == key;
    if (!current) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = ObjectText{owner->weak_from_this(), key, renderText(text, pixelSize, bold)};
    }
    return entry.texture;
}

SDL_Texture* Renderer::renderText(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    return texture;
}

LayerPlacement Renderer::placementOf(const PaintLayer& layer, double ox, double oy, double sx, double sy) const {
    const double unit = 1.0 / PaintLayer::kScale;  // design units of a layer pixel
    return {(ox + sx * (layer.x() - kDesignWidth / 2 * layer.xScale())) * sx_,
            (oy + sy * (layer.y() - kDesignHeight / 2 * layer.yScale())) * sy_, sx * layer.xScale() * unit * sx_,
            sy * layer.yScale() * unit * sy_};
}

namespace {

SDL_Rect toRect(const Bounds& b) { return {int(b.xMin), int(b.yMin), int(b.width()), int(b.height())}; }

Bounds toBounds(const SDL_Rect& r) { return {double(r.x), double(r.y), double(r.x + r.w), double(r.y + r.h)}; }

}  // namespace

SDL_Texture* Renderer::layerTexture(PaintLayer& layer, const LayerPlacement& placement, SDL_Rect& area) {
    if (!placement.isOneToOne()) return scaledLayerTexture(layer, placement, area);
    SDL_Surface* pixels = layer.surface();
    area = {int(placement.left), int(placement.top), pixels->w, pixels->h};
    SDL_Texture*& texture = ownedTexture(layer);
    Bounds dirty = layer.takeChanges(textureReader_);
    if (!texture) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w,
                                    pixels->h);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        dirty = {0, 0, double(pixels->w), double(pixels->h)};
    }
    if (!isEmpty(dirty)) {
        const SDL_Rect r = toRect(dirty);
        const auto* start = static_cast<const Uint8*>(pixels->pixels) + r.y * pixels->pitch + r.x * 4;
        SDL_UpdateTexture(texture, &r, start, pixels->pitch);
    }
    return texture;
}

SDL_Texture* Renderer::scaledLayerTexture(PaintLayer& layer, const LayerPlacement& placement, SDL_Rect& area) {
    SDL_Surface* pixels = layer.surface();
    const Bounds screen{0, 0, std::round(sx_ * kDesignWidth), std::round(sy_ * kDesignHeight)};
    const Bounds held = intersect(screenPixelsOf(placement, {0, 0, double(pixels->w), double(pixels->h)}), screen);
    if (isEmpty(held)) return nullptr;
    area = toRect(held);
    ScaledLayer& scaled = scaledLayers_[layer.serial()];
    if (scaled.owner.expired()) scaled.owner = layer.weak_from_this();
    Bounds dirty = layer.takeChanges(scaledReader_);
    if (!scaled.texture || scaled.placement != placement || scaled.area != held) {
        if (scaled.texture && (scaled.area.width() != held.width() || scaled.area.height() != held.height())) {
            SDL_DestroyTexture(scaled.texture);
            scaled.texture = nullptr;
        }
        if (!scaled.texture) {
            scaled.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, area.w,
                                               area.h);
            if (!scaled.texture) return nullptr;
            SDL_SetTextureBlendMode(scaled.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(scaled.texture, SDL_ScaleModeNearest);
        }
        // A new placement starts clear, then takes all that is painted.
        void* start = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scaled.texture, nullptr, &start, &pitch) == 0) {
            for (int y = 0; y < area.h; ++y) std::fill_n(static_cast<Uint8*>(start) + y * pitch, area.w * 4, Uint8(0));
            SDL_UnlockTexture(scaled.texture);
        }
        scaled.placement = placement;
        scaled.area = held;
        dirty = layer.paintedBounds();
    }
    if (isEmpty(dirty)) return scaled.texture;
    const Bounds changed = intersect(screenPixelsOf(placement, dirty), held);
    if (isEmpty(changed)) return scaled.texture;
    const SDL_Rect r = toRect(changed);
    const SDL_Rect inTexture{r.x - area.x, r.y - area.y, r.w, r.h};
    void* start = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scaled.texture, &inTexture, &start, &pitch) == 0) {
        scaleLayer(*pixels, placement, r.x, r.y, r.w, r.h, static_cast<std::uint32_t*>(start), pitch);
        SDL_UnlockTexture(scaled.texture);
    }
    return scaled.texture;
}

void Renderer::drawPaintLayer(const PaintLayer& constLayer, double ox, double oy, double sx, double sy, double alpha) {
    auto& layer = const_cast<PaintLayer&>(constLayer);
    if (!layer.surface()) return;
    const LayerPlacement placement = placementOf(layer, ox, oy, sx, sy);
    if (placement.scaleX <= 0 || placement.scaleY <= 0) return;
    SDL_Rect area{0, 0, 0, 0};
    SDL_Texture* texture = layerTexture(layer, placement, area);
    if (!texture || layer.isEmpty()) return;
    // Only the painted part is drawn, so the cost follows the paint, not the
    // page; whole pixels onto whole pixels, so a part of a frame gets the
    // very pixels the whole frame does.
    const Bounds& p = layer.paintedBounds();
    const Bounds painted = placement.isOneToOne()
                               ? Bounds{p.xMin + area.x, p.yMin + area.y, p.xMax + area.x, p.yMax + area.y}
                               : screenPixelsOf(placement, p);
    const Bounds drawn = intersect(painted, toBounds(area));
    if (isEmpty(drawn)) return;
    const SDL_Rect dst = toRect(drawn);
    const SDL_Rect src{dst.x - area.x, dst.y - area.y, dst.w, dst.h};
    SDL_SetTextureAlphaMod(texture, Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void Renderer::drawObject(const DisplayObject& object, double ox, double oy, double sx, double sy, double a) {
    const double cx = ox + sx * object.x(), cy = oy + sy * object.y();
    const double osx = sx * object.xScale(), osy = sy * object.yScale();
    switch (object.kind()) {
        case DisplayObject::Kind::Group: break;  // forEachDrawn hands over the leaves
        case DisplayObject::Kind::Image: {
            const SDL_FRect dst = imageRect(object, ox, oy, sx, sy);
            SDL_Texture* texture = imageTexture(static_cast<const Image&>(object), dst, false);
            if (!texture) break;
            SDL_SetTextureAlphaMod(texture, Uint8(std::lround(a * 255)));
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            break;
        }
        case DisplayObject::Kind::Rect: {
            const auto& rect = static_cast<const Rect&>(object);
            const double w = std::abs(object.width() * osx), h = std::abs(object.height() * osy);
            fillRect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, rect.fill(), a);
            break;
        }
        case DisplayObject::Kind::Circle: {
            const auto& circle = static_cast<const Circle&>(object);
            fillDisc(cx, cy, circle.radius() * std::abs(osx), circle.fill(), a);
            break;
        }
        case DisplayObject::Kind::Line: {
            const auto& line = static_cast<const Line&>(object);
            const auto& pts = line.points();
            const double half = line.strokeWidth() / 2;
            for (std::size_t i = 1; i < pts.size(); ++i) {
                const double x0 = ox + sx * pts[i - 1].x, y0 = oy + sy * pts[i - 1].y;
                const double x1 = ox + sx * pts[i].x, y1 = oy + sy * pts[i].y;
                const double len = std::hypot(x1 - x0, y1 - y0);
                if (len <= 0) continue;
                const double nx = -(y1 - y0) / len * half * std::abs(sx), ny = (x1 - x0) / len * half * std::abs(sy);
                const double xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx};
                const double ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
                fillQuad(xs, ys, line.stroke(), a);
            }
            break;
        }
        case DisplayObject::Kind::Text: {
            const auto& text = static_cast<const Text&>(object);
            drawText(text.text(), cx, cy, text.fontSize() * std::abs(osy), text.fill(), a, false, 0, &object);
            break;
        }
        case DisplayObject::Kind::PaintLayer:
            drawPaintLayer(static_cast<const PaintLayer&>(object), ox, oy, sx, sy, a);
            break;
    }
}

void Renderer::drawBanner(const BannerAds& banner) {
    if (!banner.showing()) return;
    const Color strip{0.18f, 0.2f, 0.24f, 0.92f};
    fillRect(banner.x(), banner.y(), banner.x() + kDesignWidth, banner.y() + BannerAds::kHeight, strip, 1);
    drawText("Advertisement", banner.x() + kDesignWidth / 2, banner.y() + BannerAds::kHeight / 2, 40,
             Color{0.85f, 0.87f, 0.9f, 1}, 1);
}

void Renderer::draw(const Stage& stage, double scaleX, double scaleY) {
    sx_ = scaleX;
    sy_ = scaleY;
    dropUnusedTextures();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const auto& view : stage.views)
        forEachDrawn(*view, 0, 0, 1, 1, 1,
                     [this](const DisplayObject& object, double ox, double oy, double sx, double sy, double alpha) {
                         drawObject(object, ox, oy, sx, sy, alpha);
                     });
    if (stage.banner) drawBanner(*stage.banner);
    if (stage.alerts) drawAlerts(*stage.alerts);
}

void Renderer::handBackFreedMemory() {
    if (!picturesFreed_) return;
    picturesFreed_ = false;
#if defined(__GLIBC__)
    // glibc keeps large freed buffers in its heap once its threshold for
    // mapping them apart has risen: a page's pictures would stay resident.
    malloc_trim(0);
#endif
}

SDL_Surface* Renderer::renderToSurface(const Stage& stage, int w, int h) {
    if (!renderer_) return nullptr;
    picturesFreed_ = true;  // its buffers, and soon the picture itself
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    sx_ = w / kDesignWidth;
    sy_ = h / kDesignHeight;
    scaleImages(stage);
    if (headlessSurface_ && headlessSurface_->w == w && headlessSurface_->h == h) {
        draw(stage, w / kDesignWidth, h / kDesignHeight);
        SDL_RenderFlush(renderer_);
        SDL_BlitSurface(headlessSurface_, nullptr, out, nullptr);
        kept_ = false;  // drawn over the kept frame
        return out;
    }
    // Drawn on the screen itself a tile at a time, never presented: an
    // off-screen target would stay with the driver long after it is destroyed.
    SDL_SetRenderTarget(renderer_, nullptr);
    int tileW = 0, tileH = 0;
    SDL_GetRendererOutputSize(renderer_, &tileW, &tileH);
    bool ok = tileW > 0 && tileH > 0;
    for (int y = 0; ok && y < h; y += tileH)
        for (int x = 0; ok && x < w; x += tileW) {
            const SDL_Rect shifted{-x, -y, w, h}, tile{0, 0, std::min(tileW, w - x), std::min(tileH, h - y)};
            SDL_RenderSetViewport(renderer_, &shifted);
            draw(stage, w / kDesignWidth, h / kDesignHeight);
            SDL_RenderSetViewport(renderer_, nullptr);
            auto* at = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * SDL_BYTESPERPIXEL(out->format->format);
            ok = SDL_RenderReadPixels(renderer_, &tile, SDL_PIXELFORMAT_ARGB8888, at, out->pitch) == 0;
        }
    // A screen that keeps its frame was drawn over: the next present draws it whole.
    kept_ = false;
    DisplayObject::touchRevision();
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

SDL_Surface* Renderer::screenshot(const Stage& stage) { return renderToSurface(stage); }

}  // namespace engine
