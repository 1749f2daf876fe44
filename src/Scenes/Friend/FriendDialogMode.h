#pragma once

namespace Zavel::Scenes::Friend {

// What the friend dialog asks the player to confirm.
enum class FriendDialogMode {
    SendStamina = 0,
    RemoveFriend = 1,
    Accept = 2,
    Refuse = 3,
    CancelApply = 4,
    Apply = 5
};

}  // namespace Zavel::Scenes::Friend
