#pragma once

#include "Common/Popup/PopupBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Network::Http::Protocol {
struct AreaMapInfoResponse;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::AreaMap {

class AreaMapListPopupPlayIcon;
class AreaMapListPopupStageMapIcon;

// Everything the area map leads to, as a list over it with its own header: a row per stage
// map, whatever its type, then a row per play icon the server lists for it.
class AreaMapListPopup : public Zavel::Common::Popup::PopupBase {
public:
    // `responseData` is the scene's answer, its lists already in the map's order.
    static AreaMapListPopup* Open(
        const Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse& responseData);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    // The template's section buttons; the list gives them nothing to do.
    engine::Ref<Zavel::Common::UIComponents::UIButton> stageMapIconScrollButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> playIconScrollButton;
    engine::Ref<engine::SceneObject> stageMapIconScrollListObject;
    engine::Ref<engine::SceneObject> playIconScrollListObject;
    engine::Ref<engine::SceneObject> playIconTitle;
    engine::Ref<AreaMapListPopupStageMapIcon> stageMapIconBase;
    engine::Ref<AreaMapListPopupPlayIcon> playIconBase;
    engine::Ref<engine::SceneObject> header;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void fill(const Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse& responseData);
};

}  // namespace Zavel::Scenes::AreaMap
