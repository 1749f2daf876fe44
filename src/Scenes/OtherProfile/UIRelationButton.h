#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::OtherProfile {

// The one way to change the relation with the player shown: apply, withdraw the application
// or end the friendship, by the status; each through its friend dialog, which asks the server.
class UIRelationButton : public engine::Component {
public:
    using FriendData = Zavel::Common::Network::Http::Protocol::Data::FriendData;
    using FriendStatus = Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::FriendStatus;

    void Init(const FriendData& data, FriendStatus friendStatus,
              std::function<void(FriendStatus)> updateFriendStatusCallback);
    FriendStatus Status() const { return status; }

    // Template.
    engine::SpritePtr friendRequestSprite;
    engine::SpritePtr friendRequestCancelSprite;
    engine::SpritePtr friendReleaseSprite;
    engine::Ref<Zavel::Common::UIComponents::UIButton> relationshipChangeButton;
    engine::Ref<engine::Image> relationshipChangeButtonSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onClick();
    void changeStatus(FriendStatus newStatus);
    void updateFace();

    FriendData friendData;
    FriendStatus status = FriendStatus::none;
    std::function<void(FriendStatus)> updateFriendStatusCallback;
    // From a tap until its dialog's OK or cancel: the dialog's template loads for some
    // frames, and a tap then would open a second dialog. After OK the request's cover holds
    // the screen.
    bool isDialogOpen = false;
};

}  // namespace Zavel::Scenes::OtherProfile
