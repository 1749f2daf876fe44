#pragma once

#include <vector>

#include "Scenes/Friend/FriendPanelBase.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Friend {

class FriendListItem;

// The friends: stamina for each once a day, and an edit mode whose rows offer removal.
class FriendListPanel : public FriendPanelBase {
public:
    enum class FriendListMode { List = 0, Edit = 1 };

    // The first tab: the list and the limit of "friend/info", without another request.
    engine::Task Initialize(std::vector<FriendData> list, int friendNumMax);
    using FriendPanelBase::Initialize;
    FriendListMode Mode() const { return friendListMode; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> friendNumText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> modeChangeButton;
    engine::Ref<engine::Image> bgImage;
    engine::SpritePtr toListModeButtonSprite;
    engine::SpritePtr toEditModeButtonSprite;
    engine::SpritePtr normalBGSprite;
    engine::SpritePtr editBGSprite;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;
    engine::Task loadDataFromServer() override;
    void setupItem(FriendItemBase& item) override;
    void updateUI() override;

private:
    void setMode(FriendListMode mode);
    void onPressSendStaminaButton(const FriendData& data);

    int friendNumMax = 0;
    FriendListMode friendListMode = FriendListMode::List;
};

}  // namespace Zavel::Scenes::Friend
