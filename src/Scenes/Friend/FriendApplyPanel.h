#pragma once

#include "Scenes/Friend/FriendPanelBase.h"

namespace Zavel::Scenes::Friend {

// The requests the player sent, each withdrawable.
class FriendApplyPanel : public FriendPanelBase {
public:
    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> requestNumText;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
    engine::Task loadDataFromServer() override;
    void setupItem(FriendItemBase& item) override;
    void updateUI() override;
};

}  // namespace Zavel::Scenes::Friend
