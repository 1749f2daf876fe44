#pragma once

#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingBestScoreRewardData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

class UIBestScoreRewardListItem;

// What the normal rankings pay for reaching score thresholds, one row per item, those the
// player's best score has reached marked. OK closes it.
class BestScoreRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using RankingBestScoreRewardData =
        Zavel::Common::Network::Http::Protocol::Data::RankingBestScoreRewardData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    static BestScoreRewardPopup* Open(const std::vector<RankingBestScoreRewardData>& rewardList,
                                      std::int32_t bestScore);
    const std::vector<engine::Ref<UIBestScoreRewardListItem>>& Rows() const { return rows; }

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textInfo;
    engine::Ref<UIButton> buttonOk;
    // The scroll content the rows go under, and the hidden row they are copied from.
    engine::Ref<engine::SceneObject> listContent;
    engine::Ref<UIBestScoreRewardListItem> objOriginalListItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<UIBestScoreRewardListItem>> rows;
};

}  // namespace Zavel::Scenes::Ranking::Popup
