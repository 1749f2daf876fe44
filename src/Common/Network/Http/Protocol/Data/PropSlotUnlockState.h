#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class PropSlotUnlockState { locked = 0, just_unlocking = 1, unlocked_notified = 2 };
constexpr auto EnumNames(PropSlotUnlockState) {
    return std::array{Json::EnumName{PropSlotUnlockState::locked, "locked"},
                      Json::EnumName{PropSlotUnlockState::just_unlocking, "just_unlocking"},
                      Json::EnumName{PropSlotUnlockState::unlocked_notified, "unlocked_notified"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
