#pragma once

#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingBestRecord.h"
#include "Common/Network/Http/Protocol/Data/RankingBestScoreRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

// The fixed row above the normal rankings: the player's best score and its character, and the
// button to the score thresholds' rewards (usable when there are any).
class UIRankingBestScoreItem : public engine::Component {
public:
    using RankingBestRecord = Zavel::Common::Network::Http::Protocol::Data::RankingBestRecord;
    using RankingBestScoreRewardData =
        Zavel::Common::Network::Http::Protocol::Data::RankingBestScoreRewardData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const std::optional<RankingBestRecord>& bestRecord,
              const std::optional<std::vector<RankingBestScoreRewardData>>& rewardList);

    engine::Ref<UIText> textName;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> buttonReward;

private:
    std::int32_t bestScore = 0;
    std::vector<RankingBestScoreRewardData> bestScoreRewardList;
};

}  // namespace Zavel::Scenes::Ranking::UI
