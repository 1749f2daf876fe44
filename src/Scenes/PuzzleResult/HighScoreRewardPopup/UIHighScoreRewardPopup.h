#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Network/Http/Protocol/Data/RankingScoreRewardData.h"
#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup {

// One rewarded item with the score that earned it; its icon takes the placeholder's place.
class UIHighScoreRewardItem : public engine::Component {
public:
    void SetRewardItemData(
        std::int64_t score,
        const Zavel::Common::Network::Http::Protocol::Data::ItemData& rewardData);

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameAndQtyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> achieveScoreText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// The ranking score rewards a play reached: one row per item, in the answer's order. OK
// destroys it, then calls back.
class UIHighScoreRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using RewardData = Zavel::Common::Network::Http::Protocol::Data::RankingScoreRewardData;

    // Throws std::runtime_error when the downloaded assets hold no such popup.
    static UIHighScoreRewardPopup* Open(const std::vector<RewardData>& rankingScoreRewardDatas,
                                        std::function<void()> closePopupCallback);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainMessageText;
    engine::Ref<UIHighScoreRewardItem> rewardListItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void createListItem(const std::vector<RewardData>& rankingScoreRewardDatas);

    std::function<void()> closePopupCallback;
};

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup
