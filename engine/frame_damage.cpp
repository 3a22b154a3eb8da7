#include "frame_damage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

bool samePlace(const DrawItem& a, const DrawItem& b) {
    return a.key == b.key && a.ox == b.ox && a.oy == b.oy && a.sx == b.sx && a.sy == b.sy && a.x == b.x && a.y == b.y &&
           a.xScale == b.xScale && a.yScale == b.yScale && a.alpha == b.alpha;
}

// A paint layer that stayed where it was and only took marks changes only where they went.
bool onlyNewMarks(const DrawItem& before, const DrawItem& now) {
    return now.object && now.object->kind() == DisplayObject::Kind::PaintLayer && samePlace(before, now);
}

Bounds changeBetween(const DrawItem& before, const DrawItem& now) {
    if (drawsSame(before, now)) return {};
    if (onlyNewMarks(before, now)) return now.fresh;
    return unite(before.box, now.box);
}

}  // namespace

Bounds unite(const Bounds& a, const Bounds& b) {
    if (isEmpty(a)) return isEmpty(b) ? Bounds{} : b;
    if (isEmpty(b)) return a;
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

Bounds intersect(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

bool drawsSame(const DrawItem& a, const DrawItem& b) {
    return samePlace(a, b) && a.version == b.version && a.box.xMin == b.box.xMin && a.box.yMin == b.box.yMin &&
           a.box.xMax == b.box.xMax && a.box.yMax == b.box.yMax;
}

Bounds changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
    Bounds region;
    const bool sameOrder = before.size() == now.size() &&
                           std::equal(before.begin(), before.end(), now.begin(),
                                      [](const DrawItem& a, const DrawItem& b) { return a.key == b.key; });
    if (sameOrder) {
        for (std::size_t i = 0; i < now.size(); ++i) region = unite(region, changeBetween(before[i], now[i]));
        return region;
    }
    std::unordered_map<unsigned long long, std::size_t> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(before[i].key, i);
    // Items in both frames, in the new order: their place in the old one and in the new.
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    std::vector<bool> stayed(before.size(), false);
    for (std::size_t n = 0; n < now.size(); ++n) {
        const auto found = earlier.find(now[n].key);
        if (found == earlier.end()) {
            region = unite(region, now[n].box);
            continue;
        }
        kept.emplace_back(found->second, n);
        stayed[found->second] = true;
        region = unite(region, changeBetween(before[found->second], now[n]));
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!stayed[i]) region = unite(region, before[i].box);
    // Items that changed places with each other all lie between the first and
    // the last place where the old order of the kept items and the new differ.
    std::vector<std::size_t> oldOrder;
    oldOrder.reserve(kept.size());
    for (const auto& [old, n] : kept) oldOrder.push_back(old);
    std::sort(oldOrder.begin(), oldOrder.end());
    std::size_t first = 0, last = kept.size();
    while (first < last && kept[first].first == oldOrder[first]) ++first;
    while (last > first && kept[last - 1].first == oldOrder[last - 1]) --last;
    for (std::size_t k = first; k < last; ++k)
        region = unite(region, unite(before[kept[k].first].box, now[kept[k].second].box));
    return region;
}

}  // namespace engine
