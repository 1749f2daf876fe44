#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class SceneCardSlotUnlockState { locked = 0, just_unlocking = 1, unlocked_notified = 2 };
constexpr auto EnumNames(SceneCardSlotUnlockState) {
    return std::array{
        Json::EnumName{SceneCardSlotUnlockState::locked, "locked"},
        Json::EnumName{SceneCardSlotUnlockState::just_unlocking, "just_unlocking"},
        Json::EnumName{SceneCardSlotUnlockState::unlocked_notified, "unlocked_notified"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
