#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class ObjectTemplateAsset;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::AreaMap {

class AreaMapScroll;

// How the managers of the map's objects lay them out and open them.

// Holds one load on `checker` (may be null); the action returned runs `onLoadFinish`, then
// ends the hold.
std::function<void()> HoldUntilLoaded(Zavel::Common::Utility::LoadChecker* checker,
                                      std::function<void()> onLoadFinish);

// The template's object placed under `layer` (local placement kept), or null when the template
// is missing or the layer has gone with its scene.
engine::SceneObject* PlaceUnderLayer(const engine::Ref<engine::SceneObject>& layer,
                                     const std::shared_ptr<engine::ObjectTemplateAsset>& asset);

// Brings the object's local point under its layer to the middle of the view.
engine::Task ScrollToObject(engine::Ref<AreaMapScroll> scroller,
                            engine::Ref<engine::SceneObject> object, float duration);

// The greeting of a newly opened map or play icon: the current card's opening voice, the
// dialog's sound and an OK dialog naming it by `nameMsgId`; ends when OK has been pressed.
engine::Task PlayOpenDialog(const std::string& currentCharaCardId, const std::string& nameMsgId);

// The rectangle of the origin and the anchored positions of the items that `counts` takes.
template <class T, class Counts>
engine::Rect SpanWithOrigin(const std::vector<engine::Ref<T>>& items, Counts counts) {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const auto& item : items) {
        if (!item || !counts(*item.Get())) {
            continue;
        }
        const engine::Vec2 at = engine::RectTransform::Of(item->Owner()).AnchoredPosition();
        xMin = std::min(xMin, at.x);
        yMin = std::min(yMin, at.y);
        xMax = std::max(xMax, at.x);
        yMax = std::max(yMax, at.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// The items that `isNew` takes, in their order: what the arrival opens.
template <class T, class IsNew>
std::vector<engine::Ref<T>> NewOpenOnes(const std::vector<engine::Ref<T>>& items, IsNew isNew) {
    std::vector<engine::Ref<T>> list;
    for (const auto& item : items) {
        if (item && isNew(*item.Get())) {
            list.push_back(item);
        }
    }
    return list;
}

// Opens each item in turn, each once the map has scrolled to it in a second; `args` go to
// every item's opening.
template <class T, class... Args>
engine::Task OpenEachInView(engine::Ref<AreaMapScroll> scroller,
                            std::vector<engine::Ref<T>> playList, Args... args) {
    for (const auto& item : playList) {
        if (!item) {
            continue;
        }
        co_await ScrollToObject(scroller, &item->Owner(), 1.0f);
        if (item) {
            co_await item->PlayNewOpen(args...);
        }
    }
}

}  // namespace Zavel::Scenes::AreaMap
