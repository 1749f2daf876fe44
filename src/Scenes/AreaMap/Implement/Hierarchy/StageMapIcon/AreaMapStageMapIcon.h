#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

// One stage map on the area map: its flag and looks, the newest map's arrow and the last
// played map's profile; a tap brings the map's content and enters the map.
class AreaMapStageMapIcon : public engine::Component,
                            public engine::PointerUpHandler,
                            public engine::PointerDownHandler,
                            public engine::PointerExitHandler {
public:
    using IconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapStageMapIconData;
    enum class State { normal = 0, onTap = 1, hide = 2 };

    // Finds its parts among the template's children by name.
    void Initialize(const IconData& stageMapIconData, bool isLatest, bool isLastPlayed,
                    const std::string& currentCharaCardId, const std::string& profileIconId);
    // The opening of a newly opened map: onTap, its road name, the voice and the dialog, then
    // normal.
    engine::Task PlayNewOpen(std::function<void(const std::string&)> onShowRoadName);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    const IconData& StageMapIconData() const { return stageMapIconData; }
    bool IsLatest() const { return isLatest; }
    bool IsLastPlayed() const { return isLastPlayed; }
    State CurrentState() const { return state; }

private:
    void showNormal();
    void showOnTap();
    void hide();

    engine::Ref<engine::SceneObject> normalImage;
    engine::Ref<engine::SceneObject> onTapImage;
    engine::Ref<engine::SceneObject> arrowEffect;
    engine::Ref<engine::SceneObject> normalFlag;
    engine::Ref<engine::SceneObject> onTapFlagImage;
    engine::Ref<engine::SceneObject> profile;
    engine::Ref<engine::Image> profileIcon;
    State state = State::normal;
    IconData stageMapIconData;
    bool isLatest = false;
    bool isLastPlayed = false;
    std::string currentCharaCardId;
};

}  // namespace Zavel::Scenes::AreaMap
