#pragma once

#include <vector>

#include "Scenes/Collection/Common/PageScrollList.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

// The run of a chapter's cards stacked one above the other: the height and scale of each
// card follow two curves over its distance from the focus.
class SceneCardScroll : public Common::PageScrollList {
public:
    // Piecewise linear through (relative position, value) keys in ascending order, held at
    // the end keys beyond them.
    static float Evaluate(const std::vector<engine::Vec2>& keys, float at);

    // Template.
    std::vector<engine::Vec2> posYCurve;
    std::vector<engine::Vec2> scaleCurve;

protected:
    engine::Vec2 getScrollPosition(const engine::RectTransform& item, float relative) override;
    engine::Vec3 getScrollScale(float relative) override;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
