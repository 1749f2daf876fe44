/*
 * Two curves keyed by distance from the focus, in cards, place and size each card: one gives its
 * height, the other a scale used for both axes, while its horizontal position stays as it was.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardScroll.h"

#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

float SceneCardScroll::Evaluate(const std::vector<engine::Vec2>& keys, float at) {
    if (keys.empty()) {
        return 0;
    }
    if (at <= keys.front().x) {
        return keys.front().y;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const engine::Vec2& from = keys[i - 1];
        const engine::Vec2& to = keys[i];
        if (at <= to.x) {
            const float span = to.x - from.x;
            // With keys (0, 1) and (2, 0.6), a position of 1 gives 1 - 0.4 * 1 / 2 = 0.8. Two keys
            // at the same position would divide by zero, so the later one's value is taken.
            return span <= 0 ? to.y : from.y + (to.y - from.y) * (at - from.x) / span;
        }
    }
    return keys.back().y;
}

engine::Vec2 SceneCardScroll::getScrollPosition(const engine::RectTransform& item, float relative) {
    return {item.AnchoredPosition().x, Evaluate(posYCurve, relative)};
}

engine::Vec3 SceneCardScroll::getScrollScale(float relative) {
    const float scale = Evaluate(scaleCurve, relative);
    return {scale, scale, 1};
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
