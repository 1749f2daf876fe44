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

// One play icon in the area list: its name and picture; the row does what the icon does.
class AreaMapListPopupPlayIcon : public engine::Component {
public:
    using IconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapPlayIconData;

    void Initialize(const IconData& data);

    // Template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::SceneObject> newIconObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::AreaMap
