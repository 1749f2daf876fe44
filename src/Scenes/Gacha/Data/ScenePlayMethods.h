#pragma once

#include <cstdint>
#include <optional>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentMethodData.h"

namespace Zavel::Scenes::Gacha::Data {

// A scene-card gacha's play methods as the player's tickets allow: the single is paid in
// tickets once they pay for one draw, the multi once they pay for all its draws, except on a
// fixed-rare gacha, whose rare comes with the multi's own price only.
using SceneGachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
using ScenePaymentMethod = Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;

// The multi paid in tickets; none without a ticket and a multi method. Made once per gacha, so
// that the choice made every frame builds nothing.
std::optional<ScenePaymentMethod> MultiByTickets(const SceneGachaRecord& gacha);
// None when the gacha has no method to offer.
const ScenePaymentMethod* SceneSingleMethod(const SceneGachaRecord& gacha, std::int32_t tickets);
const ScenePaymentMethod* SceneMultiMethod(const SceneGachaRecord& gacha,
                                           const std::optional<ScenePaymentMethod>& multiByTickets,
                                           std::int32_t tickets);

}  // namespace Zavel::Scenes::Gacha::Data
