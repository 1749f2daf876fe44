#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/LoginBonusData.h"

namespace Zavel::Scenes::LoginBonus {

// Opens the popup of a login bonus by its type.
class LoginBonusManager {
public:
    // `closeCallback` runs once, when the popup has closed; a bonus that cannot be shown is
    // reported and closes at once, so that the next one still comes.
    static void Open(const std::string& mainCharaCardId,
                     const Zavel::Common::Network::Http::Protocol::Data::LoginBonusData& data,
                     std::int32_t continuousLoginDays, std::function<void()> closeCallback);
};

}  // namespace Zavel::Scenes::LoginBonus
