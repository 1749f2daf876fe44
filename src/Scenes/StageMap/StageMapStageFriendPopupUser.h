#pragma once

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// One friend of the stage friend popup: level, title, nickname and whether the clear used
// items. The entry shows once its profile icon has come; an icon that never comes keeps it
// hidden.
class StageMapStageFriendPopupUser : public engine::Component {
public:
    using FriendInfo =
        Zavel::Common::Network::Http::Protocol::StageMapInfoResponse::StageMapFriendInfo;

    void Initialize(const FriendInfo& friendInfo);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> profileTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    engine::Ref<engine::Image> profileIconImage;
    engine::Ref<engine::SceneObject> usedObject;
    engine::Ref<engine::SceneObject> notUsedObject;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageMap
