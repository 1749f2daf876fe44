#pragma once

#include <cstdint>
#include <functional>

#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Friend {

class ProfileTitle;

// One player's row in a friend panel: the public data and the panel's buttons.
class FriendItemBase : public engine::Component {
public:
    using FriendData = Zavel::Common::Network::Http::Protocol::Data::FriendData;
    using Handler = std::function<void(const FriendData&)>;

    void InitializeItem(const FriendData& data, Zavel::Common::Utility::LoadChecker* checker);
    std::int32_t UserNo() const { return friendData.userNo; }
    const FriendData& Data() const { return friendData; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    engine::Ref<ProfileTitle> profileTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreHeaderText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lastPlayTimeHeaderText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lastPlayTimeText;
    engine::Ref<engine::Image> profileIconImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> profileButton;

protected:
    // The row kind's own part of filling the row.
    virtual void initializeItem(const FriendData&, Zavel::Common::Utility::LoadChecker*) {}
    // Each button calls its handler with the row's player at the time of the tap.
    void wire(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button, Handler handler);
    void OnCloned(const engine::CloneMap& map) override;

    FriendData friendData;
};

}  // namespace Zavel::Scenes::Friend
