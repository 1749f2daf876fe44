#pragma once

#include "Scenes/Friend/FriendItemBase.h"

namespace Zavel::Scenes::Friend {

// A friend's row: send stamina (or the mark that it went today) and, in edit mode, remove.
class FriendListItem : public FriendItemBase {
public:
    void SetupListItem(Handler onProfile, Handler onSend, Handler onRemove);
    void SetEditMode(bool isEditMode);
    void SetSendStaminaButton(bool isSentStamina);
    bool IsEditMode() const { return isEditMode; }
    bool IsSentStamina() const { return isSentStamina; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sendButton;
    engine::Ref<engine::Image> sentButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> removeButton;
    engine::Ref<engine::Image> bgImage;

protected:
    void initializeItem(const FriendData& data, Zavel::Common::Utility::LoadChecker*) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void redrawButtons();

    bool isEditMode = false;
    bool isSentStamina = false;
};

}  // namespace Zavel::Scenes::Friend
