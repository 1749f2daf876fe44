#pragma once

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::AreaMap {

// One stage map in the area list: its name in its own colour, its building, the clear and
// challenge counts of the map and of its hard map; the row leads into the map.
class AreaMapListPopupStageMapIcon : public engine::Component {
public:
    using IconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapStageMapIconData;

    void Initialize(const IconData& data);

    // Template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::SceneObject> newIconObject;
    engine::Ref<engine::SceneObject> hardObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageBuildingNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> normalStageClearCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> normalStageStarGetCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> hardStageClearCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> hardStageStarGetCountText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::AreaMap
