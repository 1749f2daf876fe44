#include "Scenes/Ranking/UI/RankingTopView.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/Popup/OptionMenuPopup.h"
#include "Scenes/Ranking/RankingPeriodText.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::UI {

void RankingTopView::Init(const RankingListAllResponse& response, bool isJoinRanking) {
    for (const auto& item : listItems) {
        if (item) {
            engine::SceneObject::Destroy(&item->Owner());
        }
    }
    listItems.clear();
    originalListItem->Owner().SetActive(false);
    buttonUpdate->SetOnClickAction([] {
        if (auto* controller = RankingSceneController::Instance()) {
            controller->RefreshRankingData();
        }
    });
    buttonUpdate->SetInteractable(isJoinRanking);
    buttonOption->SetOnClickAction([] { Popup::OptionMenuPopup::Open(); });

    const auto& normal = response.rankingNormalData;
    bestScoreItem->Init(response.bestRecord, normal ? normal->bestScoreRewardList : std::nullopt);
    const bool isOpen = RankingSceneController::IsOpenRanking(response);
    if (isJoinRanking && isOpen) {
        for (const auto& data : *normal->normalCharaDataList) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(originalListItem->Owner(),
                                                                         listContent.Get(), false);
            copy->SetActive(true);
            auto* item = copy->GetComponent<UINormalRankingListItem>();
            item->Init(data);
            listItems.emplace_back(item);
        }
    }
    textInfo->SetTextFromMessageMasterId(isJoinRanking ? "G_ranking_main_0001"
                                                       : "G_ranking_main_0013");
    textInfo->SetEnabled(!isJoinRanking || !isOpen);
    textLimitTime->SetText("");
    textLimitTime->SetEnabled(isJoinRanking);
    if (normal && normal->startTime && normal->limitTime) {
        textLimitTime->SetText(RankingPeriodText(*normal->startTime, *normal->limitTime));
    }
}

}  // namespace Zavel::Scenes::Ranking::UI
