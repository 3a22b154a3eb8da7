// Presenting: the frame is kept between presents and drawn again only where
// it changed.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "ads.h"
#include "alerts.h"
#include "frame_damage.h"
#include "paint_layer.h"
#include "renderer.h"

namespace engine {
namespace {

// Overlays are drawn above the tree; serials start at 1, so these never clash.
constexpr unsigned long long kBannerKey = ~0ull, kAlertsKey = ~0ull - 1;

// Which alerts are open, in their order: alerts do not change once shown.
unsigned long long alertsSignature(const Alerts& alerts) {
    // Each id is mixed in by XOR and then a multiply, so the order of the alerts counts as well as
    // their ids: 1 then 2 gives another value than 2 then 1. The result becomes the version of the
    // alerts item, which is how a changed set of alerts shows up as a changed item.
    unsigned long long signature = 1469598103934665603ull;
    for (const auto& alert : alerts.open()) signature = (signature ^ alert.id) * 1099511628211ull;
    return signature;
}

// Touching edges do not count: a box that ends at x = 10 does not overlap a region that starts at
// 10.
bool overlaps(const Bounds& box, const SDL_Rect& r) {
    return box.xMax > r.x && box.xMin < r.x + r.w && box.yMax > r.y && box.yMin < r.y + r.h;
}

// The index of the topmost paint layer: what lies below it is composed apart.
std::size_t topmostLayer(const std::vector<DrawItem>& items) {
    // The walk runs from the top down, so the first hit is the topmost layer. 0 stands both for no
    // layer and for a layer at the very bottom; repair treats the two alike, since neither leaves
    // anything underneath to compose.
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].object && items[i].object->kind() == DisplayObject::Kind::PaintLayer) return i;
    return 0;
}

SDL_Texture* keptTexture(SDL_Renderer* renderer, Uint32 format, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    // A copy from the texture replaces what it lands on, without blending or filtering, so at
    // equal size the kept pixels come back as they were drawn.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace

// With sx_ = 0.5, a design span of 10 to 20 covers pixels 5 to 10 and comes out as 4 to 11. A box
// may be larger than what is drawn but not smaller, or a repair would leave old pixels at the
// edge.
Bounds Renderer::toPixels(const Bounds& d) const {
    // One pixel more on each side for filtering and rounding.
    return {std::floor(d.xMin * sx_) - 1, std::floor(d.yMin * sy_) - 1, std::ceil(d.xMax * sx_) + 1,
            std::ceil(d.yMax * sy_) + 1};
}

// The box depends on sx_ and sy_, so present sets them before it collects. The cases below must
// follow how each kind is drawn, because repair skips an item whose box misses the region.
Bounds Renderer::pixelBox(const DisplayObject& object, double ox, double oy, double sx, double sy) {
    const double cx = ox + sx * object.x(), cy = oy + sy * object.y();
    const double osx = sx * object.xScale(), osy = sy * object.yScale();
    switch (object.kind()) {
        case DisplayObject::Kind::Image:
        case DisplayObject::Kind::Rect: {
            // A negative scale mirrors the object; abs keeps the box from turning inside out.
            const double w = std::abs(object.width() * osx) / 2, h = std::abs(object.height() * osy) / 2;
            return toPixels({cx - w, cy - h, cx + w, cy + h});
        }
        case DisplayObject::Kind::Circle: {
            const double r = static_cast<const Circle&>(object).radius() * std::abs(osx);
            return toPixels({cx - r, cy - r, cx + r, cy + r});
        }
        case DisplayObject::Kind::Line: {
            const auto& line = static_cast<const Line&>(object);
            if (line.points().empty()) return {};
            // Half the stroke lies on each side of the points, so the box grows by that much, at
            // the larger of the two scales.
            const double pad = line.strokeWidth() / 2 * std::max(std::abs(sx), std::abs(sy));
            // The box starts inverted, so the first point sets all four edges.
            Bounds b{1e300, 1e300, -1e300, -1e300};
            for (const auto& p : line.points()) {
                const double x = ox + sx * p.x, y = oy + sy * p.y;
                b = {std::min(b.xMin, x), std::min(b.yMin, y), std::max(b.xMax, x), std::max(b.yMax, y)};
            }
            return toPixels({b.xMin - pad, b.yMin - pad, b.xMax + pad, b.yMax + pad});
        }
        case DisplayObject::Kind::Text: {
            const auto& text = static_cast<const Text&>(object);
            if (text.text().empty()) return {};
            // A text's extent is known only once it is rendered, so collecting the items already
            // makes its texture, under the object as owner.
            SDL_Texture* texture = textTexture(text.text(), int(std::lround(text.fontSize() * std::abs(osy) * sy_)),
                                               false, &object);
            int w = 0, h = 0;
            if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return {};
            // The texture is measured in screen pixels but toPixels takes design units, so its
            // scaling is divided out first. At sx_ = 0.5, a texture 100 pixels wide spans 200
            // design units, 100 on each side of cx.
            const double hw = w / 2.0 / sx_, hh = h / 2.0 / sy_;
            return toPixels({cx - hw, cy - hh, cx + hw, cy + hh});
        }
        case DisplayObject::Kind::PaintLayer: {
            const auto& layer = static_cast<const PaintLayer&>(object);
            const LayerPlacement placement = placementOf(layer, ox, oy, sx, sy);
            if (layer.isEmpty() || placement.scaleX <= 0 || placement.scaleY <= 0) return {};
            // This is already in screen pixels, so it does not go through toPixels and gets no
            // extra margin there.
            return screenPixelsOf(placement, layer.paintedBounds());
        }
        case DisplayObject::Kind::Group: break;
    }
    return {};
}

// Items come out in drawing order, bottom first: the tree, then the banner, then the alerts.
// topmostLayer, composeBelow and repair all work on positions in this list, so the order must
// hold.
void Renderer::collect(const Stage& stage, std::vector<DrawItem>& items) {
    items.clear();
    auto add = [&](const DisplayObject& object, double ox, double oy, double sx, double sy, double alpha) {
        DrawItem item{&object,
                      object.serial(),
                      object.version(),
                      ox,
                      oy,
                      sx,
                      sy,
                      object.x(),
                      object.y(),
                      object.xScale(),
                      object.yScale(),
                      alpha,
                      pixelBox(object, ox, oy, sx, sy),
                      {}};
        if (object.kind() == DisplayObject::Kind::PaintLayer) {
            auto& layer = const_cast<PaintLayer&>(static_cast<const PaintLayer&>(object));
            // The layer reports what was painted under this renderer's screen account, apart from
            // the accounts of its textures. Only that part becomes the item's fresh area, so a new
            // mark need not count as a change of the whole layer. The cast is there because the
            // walk hands out const objects.
            const Bounds laid = layer.takeChanges(screenReader_);
            if (!isEmpty(laid)) item.fresh = screenPixelsOf(placementOf(layer, ox, oy, sx, sy), laid);
        }
        items.push_back(item);
    };
    for (const auto& view : stage.views) forEachDrawn(*view, 0, 0, 1, 1, 1, add);
    if (stage.banner && stage.banner->showing()) {
        DrawItem banner;
        banner.key = kBannerKey;
        banner.x = stage.banner->x();
        banner.y = stage.banner->y();
        banner.box = toPixels({banner.x, banner.y, banner.x + kDesignWidth, banner.y + BannerAds::kHeight});
        items.push_back(banner);
    }
    if (stage.alerts && !stage.alerts->empty()) {
        DrawItem alerts;
        alerts.key = kAlertsKey;
        alerts.version = alertsSignature(*stage.alerts);
        alerts.box = toPixels({0, 0, kDesignWidth, kDesignHeight});
        items.push_back(alerts);
    }
}

// Only items with a live object, or with an overlay's key, draw anything. Those remembered in
// shown_ and inBelow_ have their object cleared and serve for comparison alone.
void Renderer::drawItem(const DrawItem& item, const Stage& stage) {
    if (item.object) drawObject(*item.object, item.ox, item.oy, item.sx, item.sy, item.alpha);
    else if (item.key == kBannerKey) drawBanner(*stage.banner);
    else if (item.key == kAlertsKey) drawAlerts(*stage.alerts);
}

void Renderer::dropKeptTextures() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (below_) SDL_DestroyTexture(below_);
    frame_ = below_ = nullptr;
    inBelow_.clear();
}

bool Renderer::keepFrameOfSize(int width, int height) {
    // Both kept textures have the size of the output, so a new size drops them and forces a whole
    // frame. The result is false only when the frame belongs in a texture that could not be made;
    // the next present tries again.
    if (width != keptWidth_ || height != keptHeight_) {
        dropKeptTextures();
        kept_ = false;
        keptWidth_ = width;
        keptHeight_ = height;
    }
    if (keeping_ == Keeping::InTexture && !frame_)
        frame_ = keptTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, width, height);
    return keeping_ == Keeping::OnScreen || frame_;
}

void Renderer::scaleImage(const DrawItem& item) {
    // Making a scaled copy sets the render target, so callers run this as a pass of its own before
    // they draw.
    if (software_ && item.object && item.object->kind() == DisplayObject::Kind::Image)
        imageTexture(static_cast<const Image&>(*item.object),
                     imageRect(*item.object, item.ox, item.oy, item.sx, item.sy), true);
}

void Renderer::drawWhole(const Stage& stage) {
    for (const auto& item : items_) scaleImage(item);
    // Without blending, the clear and the fills of the background overwrite what was there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const auto& item : items_) drawItem(item, stage);
}

bool Renderer::composeBelow(const Stage& stage, std::size_t count) {
    if (!below_) {
        // The screen's own format, so copying from it gives the very pixels drawing would.
        const Uint32 format = keeping_ == Keeping::OnScreen && window_ ? SDL_GetWindowPixelFormat(window_)
                                                                       : Uint32(SDL_PIXELFORMAT_ARGB8888);
        below_ = keptTexture(renderer_, format, keptWidth_, keptHeight_);
        inBelow_.clear();
        if (!below_) return false;
    }
    // The sizes are compared first, since the three-iterator equal relies on the second range
    // being long enough. The remembered items have a null object, so the match rests on the other
    // values recorded in them.
    const bool current = inBelow_.size() == count &&
                         std::equal(inBelow_.begin(), inBelow_.end(), items_.begin(), drawsSame);
    if (current) return true;
    for (std::size_t i = 0; i < count; ++i) scaleImage(items_[i]);
    SDL_SetRenderTarget(renderer_, below_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < count; ++i) drawItem(items_[i], stage);
    // The target goes back to where present had it: the frame texture, or the screen itself when
    // frame_ is null.
    SDL_SetRenderTarget(renderer_, frame_);
    inBelow_.assign(items_.begin(), items_.begin() + std::ptrdiff_t(count));
    // The objects may be gone by the next comparison, so no pointer to them is kept.
    for (auto& item : inBelow_) item.object = nullptr;
    return true;
}

void Renderer::repair(const Stage& stage, const SDL_Rect& region) {
    // Composing and scaling change the target, which drops the clip: both first.
    const std::size_t layer = topmostLayer(items_);
    // When the lower part cannot be composed, first stays 0 and the region is filled black and
    // drawn from the bottom item up. Otherwise drawing starts at the paint layer, as below_ holds
    // everything under it.
    const bool fromBelow = layer > 0 && composeBelow(stage, layer);
    const std::size_t first = fromBelow ? layer : 0;
    for (std::size_t i = first; i < items_.size(); ++i)
        if (overlaps(items_[i].box, region)) scaleImage(items_[i]);
    SDL_RenderSetClipRect(renderer_, &region);
    if (fromBelow) {
        // Source and destination are the same rectangle, so each pixel lands on its own place.
        SDL_RenderCopy(renderer_, below_, &region, &region);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &region);
    }
    for (std::size_t i = first; i < items_.size(); ++i)
        if (overlaps(items_[i].box, region)) drawItem(items_[i], stage);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// With the frame in a texture, the whole of it is copied at each flip and region plays no part. On
// the screen, the queued drawing is flushed first, so the surface holds the pixels before the
// window is updated from it.
void Renderer::show(const SDL_Rect& region, bool whole) {
    if (keeping_ == Keeping::InTexture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    if (!window_) return;
    if (whole) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, &region, 1);
}

void Renderer::present(const Stage& stage) {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An output without area ends the call before the change records are touched and while
    // firstImages_ is still held.
    if (w <= 0 || h <= 0) return;
    sx_ = w / kDesignWidth;
    sy_ = h / kDesignHeight;
    dropUnusedTextures();
    const bool keeps = keepFrameOfSize(w, h);
    collect(stage, items_);
    const Bounds screenBox{0, 0, double(w), double(h)};
    Bounds region = screenBox;
    if (kept_ && keeps) {
        region = intersect(changedRegion(shown_, items_), screenBox);
    }
    // Nothing is drawn or shown for an empty region. Without a kept frame the region is still the
    // full screen, so the first frame always gets here. At 1024 x 768 half the screen is 393216
    // pixels: a region of 600 x 600 (360000) is repaired, one of 700 x 600 (420000) is drawn
    // whole.
    if (!isEmpty(region)) {
        // A change over most of the screen is drawn whole: as cheap, and exactly the plain frame.
        const bool whole = !kept_ || !keeps || region.width() * region.height() >= 0.5 * w * h;
        const SDL_Rect r = whole ? SDL_Rect{0, 0, w, h}
                                 : SDL_Rect{int(region.xMin), int(region.yMin), int(region.width()),
                                            int(region.height())};
        SDL_SetRenderTarget(renderer_, frame_);
        if (whole) drawWhole(stage);
        else repair(stage, r);
        if (keeps) show(r, whole);
        else SDL_RenderPresent(renderer_);  // no texture to keep the frame in: whole every time
        kept_ = keeps;
    }
    // The new items become the record for the next comparison even when nothing was drawn. Their
    // objects are cleared because the stage may drop them before then.
    shown_.swap(items_);
    for (auto& item : shown_) item.object = nullptr;
    firstImages_.reset();
    handBackFreedMemory();
}

}  // namespace engine
