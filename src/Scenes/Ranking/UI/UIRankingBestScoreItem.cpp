#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/Popup/BestScoreRewardPopup.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingBestScoreItem::Init(
    const std::optional<RankingBestRecord>& bestRecord,
    const std::optional<std::vector<RankingBestScoreRewardData>>& rewardList) {
    bestScore = bestRecord ? bestRecord->score : 0;
    bestScoreRewardList = rewardList.value_or(std::vector<RankingBestScoreRewardData>{});
    buttonReward->SetInteractable(!bestScoreRewardList.empty());
    engine::Ref<UIRankingBestScoreItem> self = this;
    buttonReward->SetOnClickAction([self] {
        if (self) {
            Popup::BestScoreRewardPopup::Open(self->bestScoreRewardList, self->bestScore);
        }
    });
    if (!bestRecord) {
        textName->SetTextFromMessageMasterId("G_ranking_main_0011");
        textScore->SetTextFromMessageMasterId("G_ranking_main_0011");
        return;
    }
    textName->SetTextFromMessageMasterId(bestRecord->charaNameMsgId);
    textScore->SetText(engine::FormatNumber(bestRecord->score, "#,0"));
}

}  // namespace Zavel::Scenes::Ranking::UI
