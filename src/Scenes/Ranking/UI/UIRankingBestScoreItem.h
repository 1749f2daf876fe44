#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingBestRecord.h"
#include "Common/Network/Http/Protocol/Data/RankingBestScoreRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

// The fixed row above the normal rankings: the player's best score and its character's card,
// and the button to the score thresholds' rewards (usable when there are any).
class UIRankingBestScoreItem : public engine::Component {
public:
    using RankingBestRecord = Zavel::Common::Network::Http::Protocol::Data::RankingBestRecord;
    using RankingBestScoreRewardData =
        Zavel::Common::Network::Http::Protocol::Data::RankingBestScoreRewardData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // The card's pictures load on `checker`.
    void Init(const std::optional<RankingBestRecord>& bestRecord,
              const std::optional<std::vector<RankingBestScoreRewardData>>& rewardList,
              Zavel::Common::Utility::LoadChecker& checker);

    // The holder of the card's small picture and its block, both off until they arrive.
    engine::Ref<engine::SceneObject> objIcons;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageBlock;
    engine::Ref<UIText> textName;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> buttonReward;

private:
    void loadPicture(engine::Image& image, const std::string& path,
                     Zavel::Common::Utility::LoadChecker& checker);

    std::int32_t bestScore = 0;
    // Counts the Inits, telling a load of this one from one of an earlier card's.
    std::uint32_t drawCount = 0;
    std::vector<RankingBestScoreRewardData> bestScoreRewardList;
};

}  // namespace Zavel::Scenes::Ranking::UI
