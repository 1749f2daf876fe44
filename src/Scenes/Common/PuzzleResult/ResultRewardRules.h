#pragma once

#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/PlayerLevelupRewardData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// Which reward steps a finish answer earns; an absent record or list counts as no reward.
bool IsGetPlayerLvUpReward(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PlayerLevelupRewardData>&
        reward);
bool IsGetCharaCardUsePointLvUpReward(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData>&
        data);
bool IsGetSceneCardUsePointLvUpReward(
    const std::optional<
        std::vector<Zavel::Common::Network::Http::Protocol::Data::SceneCardUsePointUpData>>& list);

}  // namespace Zavel::Scenes::Common::PuzzleResult
