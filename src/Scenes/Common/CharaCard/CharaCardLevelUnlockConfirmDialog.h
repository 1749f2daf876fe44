#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"

namespace Zavel::Scenes::Common::CharaCard {

// Asks whether to lift a chara card's level cap for coins and, on Yes, asks the server to. Until
// the card screens bring the growth dialog and its result effect, the question is a plain Yes/No
// dialog and completion is reported as soon as the server has answered.
class CharaCardLevelUnlockConfirmDialog {
public:
    using DetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using UserData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData;

    // A card at its highest level, or whose cap cannot rise, gets an OK dialog that says so and
    // nothing else. `onUnlockProcessComplete` receives the card's data after the unlock.
    static void Create(const DetailData& data,
                       std::function<void(const UserData&)> onUnlockProcessComplete);

    // The question's text: the price, the caps before and after, and the guide.
    static std::string ConfirmText(const UserData& data);

    CharaCardLevelUnlockConfirmDialog() = delete;
};

}  // namespace Zavel::Scenes::Common::CharaCard
