#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/LoginBonusData.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::LoginBonus {

// What both login-bonus sheets share: the reward of a day and the dialog naming today's reward
// and tomorrow's.
class LoginBonusUtility {
public:
    using LoginBonusData = Zavel::Common::Network::Http::Protocol::Data::LoginBonusData;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    // The item of the first entry covering the day; null when none does.
    static const ItemData* GetItemDataFromDay(const LoginBonusData& loginBonusData,
                                              std::int32_t day);
    // Ends when the dialog's OK is pressed. A sheet without today's reward shows no dialog and
    // says so once in the log.
    static engine::Task OpenGetLoginBonusItemDialog(LoginBonusData loginBonusData);
};

}  // namespace Zavel::Scenes::LoginBonus
