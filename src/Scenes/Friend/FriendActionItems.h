/*
 * Declares the friend rows for received requests, sent requests and recommended players, which
 * differ in the buttons they add to the shared base. Each takes its handlers in one call, with the
 * profile handler first. The handlers share one type, so swapping two of them compiles and makes a
 * button do the other's work.
 */
#pragma once

#include "Scenes/Friend/FriendItemBase.h"

namespace Zavel::Scenes::Friend {

// A request received: accept or refuse.
class FriendRequestItem : public FriendItemBase {
public:
    void SetButtonHandler(Handler onProfile, Handler onAccept, Handler onRefuse);

    engine::Ref<Zavel::Common::UIComponents::UIButton> acceptButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> refuseButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// A request sent: withdraw it.
class FriendApplyItem : public FriendItemBase {
public:
    void SetButtonHandler(Handler onProfile, Handler onCancel);

    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// A recommended player: apply.
class FriendSearchItem : public FriendItemBase {
public:
    void SetButtonHandler(Handler onProfile, Handler onApply);

    engine::Ref<Zavel::Common::UIComponents::UIButton> applyButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Friend
