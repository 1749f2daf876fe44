#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::AreaMap {

class AreaMapPlayIcon;
class AreaMapScroll;

// The play icons of the area map, each from its own template, in the order the templates
// arrived; the new ones are revealed one after another, each once scrolled into view.
class AreaMapPlayIconManager {
public:
    using IconList = std::vector<
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapPlayIconData>;

    explicit AreaMapPlayIconManager(engine::SceneObject& layer);

    // Holds one load on `loadChecker` until the icons exist; `onLoadFinish` runs once, just
    // before that hold ends (within the call for an empty list).
    void LoadResources(const std::optional<IconList>& playIconList,
                       const std::string& currentCharaCardId, AreaMapScroll* scroller,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::function<void()> onLoadFinish);
    // The origin and every icon.
    engine::Rect CalculateAreaSize() const;
    std::vector<engine::Ref<AreaMapPlayIcon>> makePlayNewOpenList() const;
    engine::Task PlayNewOpen(std::vector<engine::Ref<AreaMapPlayIcon>> playList);

private:
    // What the template loads reach after the call.
    struct Shared {
        engine::Ref<engine::SceneObject> layer;
        engine::Ref<AreaMapScroll> scroller;
        std::vector<engine::Ref<AreaMapPlayIcon>> icons;
        Zavel::Common::Utility::LoadChecker own;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Zavel::Scenes::AreaMap
