#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

class StageMapStageFriendPopupUser;

// The friends who cleared one stage, an entry each in the list's order. It asks nothing of the
// server; its close button is its only action.
class StageMapStageFriendPopup : public Zavel::Common::Popup::PopupBase {
public:
    using FriendInfo =
        Zavel::Common::Network::Http::Protocol::StageMapInfoResponse::StageMapFriendInfo;

    // Null, reported once, when the template is missing.
    static StageMapStageFriendPopup* Open(const std::vector<FriendInfo>& friendDataList);
    void Initialize(const std::vector<FriendInfo>& friendDataList);

    const std::vector<engine::Ref<StageMapStageFriendPopupUser>>& Users() const { return users; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    engine::Ref<engine::SceneObject> contentArea;
    engine::Ref<StageMapStageFriendPopupUser> userCloneBase;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<StageMapStageFriendPopupUser>> users;
};

}  // namespace Zavel::Scenes::StageMap
