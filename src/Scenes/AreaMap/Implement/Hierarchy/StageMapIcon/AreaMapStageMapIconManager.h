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

class AreaMapScroll;
class AreaMapStageMapIcon;

// The stage-map icons of the area map: one per normal map of the answer, laid out from its
// own template, in the order the templates arrived.
class AreaMapStageMapIconManager {
public:
    using IconList = std::vector<
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapStageMapIconData>;

    explicit AreaMapStageMapIconManager(engine::SceneObject& layer);

    // Holds one load on `loadChecker` until the icons exist; `onLoadFinish` runs once, just
    // before that hold ends (within the call when there is no normal map).
    void LoadResources(const std::optional<IconList>& stageMapIconList,
                       const std::string& newStageMapId, const std::string& lastPlayedStageMapId,
                       const std::string& currentCharaCardId, const std::string& profileIconId,
                       AreaMapScroll* scroller, Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::function<void()> onLoadFinish);
    // The rectangle of the origin and every icon's anchored position.
    engine::Rect CalculateAreaSize() const;
    std::vector<engine::Ref<AreaMapStageMapIcon>> makePlayNewOpenList() const;
    // Opens the icons one after another, each once the map has scrolled to it; each opening
    // shows its map's road name through `onShowRoadName`.
    engine::Task PlayNewOpen(std::vector<engine::Ref<AreaMapStageMapIcon>> playList,
                             std::function<void(const std::string&)> onShowRoadName);
    // Scrolls to the newest map's icon in 1 s; nothing when the newest map has none.
    engine::Task LatestStageMapFocus();
    // Jumps to the last played map's icon.
    engine::Task LastPlayedFocus();

    const std::vector<engine::Ref<AreaMapStageMapIcon>>& Icons() const { return shared->icons; }

private:
    // What the template loads reach after the call.
    struct Shared {
        engine::Ref<engine::SceneObject> layer;
        engine::Ref<AreaMapScroll> scroller;
        std::vector<engine::Ref<AreaMapStageMapIcon>> icons;
        Zavel::Common::Utility::LoadChecker own;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Zavel::Scenes::AreaMap
