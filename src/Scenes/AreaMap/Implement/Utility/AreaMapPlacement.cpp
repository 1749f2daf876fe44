#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"

#include <utility>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/Common/ChromeLoads.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

std::function<void()> HoldUntilLoaded(Zavel::Common::Utility::LoadChecker* checker,
                                      std::function<void()> onLoadFinish) {
    if (checker) {
        checker->LoadStart();
    }
    return [checker, onLoadFinish = std::move(onLoadFinish)] {
        if (onLoadFinish) {
            onLoadFinish();
        }
        if (checker) {
            checker->LoadFinish();
        }
    };
}

engine::SceneObject* PlaceUnderLayer(const engine::Ref<engine::SceneObject>& layer,
                                     const std::shared_ptr<engine::ObjectTemplateAsset>& asset) {
    engine::SceneObject* made = Common::InstantiateTemplate(asset);
    if (!made) {
        return nullptr;
    }
    if (!layer) {
        engine::SceneObject::Destroy(made);
        return nullptr;
    }
    made->SetParent(layer.Get(), false);
    return made;
}

engine::Task ScrollToObject(engine::Ref<AreaMapScroll> scroller,
                            engine::Ref<engine::SceneObject> object, float duration) {
    if (!scroller || !object) {
        co_return;
    }
    const engine::Vec3 at = object->GetTransform().LocalPosition();
    co_await scroller->ScrollTo({at.x, at.y}, duration);
}

}  // namespace Zavel::Scenes::AreaMap
