#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"

namespace Zavel::Scenes::Common::CharaCard {

// Asks whether to lift a chara card's level cap for coins, showing the card, both caps and the
// coins before and after, and on OK asks the server to. The lifted cap then plays in the result
// effect, and completion is reported at its OK.
class CharaCardLevelUnlockConfirmDialog {
public:
    using DetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using UserData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData;

    // A card at its highest level, or whose cap cannot rise, gets an OK dialog that says so and
    // nothing else. `onUnlockProcessComplete` receives the card's data after the unlock.
    static void Create(const DetailData& data,
                       std::function<void(const UserData&)> onUnlockProcessComplete);

    CharaCardLevelUnlockConfirmDialog() = delete;
};

}  // namespace Zavel::Scenes::Common::CharaCard
