/*
 * Refills the fixed best-score row in place on each redraw, so results of an earlier fill have to
 * be told from those of the current one. Init stores the score and rewards for the button, clears
 * the old pictures and then either shows placeholders or asks for the new card. A draw number
 * taken with each picture request decides on arrival whether the picture is still wanted.
 */
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Ranking/Popup/BestScoreRewardPopup.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingBestScoreItem::Init(
    const std::optional<RankingBestRecord>& bestRecord,
    const std::optional<std::vector<RankingBestScoreRewardData>>& rewardList,
    Zavel::Common::Utility::LoadChecker& checker) {
    // Score and rewards are kept as members because the reward button reads them at the tap;
    // without a record the popup gets 0.
    bestScore = bestRecord ? bestRecord->score : 0;
    bestScoreRewardList = rewardList.value_or(std::vector<RankingBestScoreRewardData>{});
    buttonReward->SetInteractable(!bestScoreRewardList.empty());
    // The action holds a reference to the row, not copies, so it opens the popup with the values
    // of the latest Init and does nothing once the row is gone.
    engine::Ref<UIRankingBestScoreItem> self = this;
    buttonReward->SetOnClickAction([self] {
        if (self) {
            Popup::BestScoreRewardPopup::Open(self->bestScoreRewardList, self->bestScore);
        }
    });
    // The row is refilled on each redraw: the last card's pictures go first, and those of its
    // loads still out are dropped when they come.
    ++drawCount;
    imageIcon->SetEnabled(false);
    imageBlock->SetEnabled(false);
    objIcons->SetActive(bestRecord.has_value());
    if (!bestRecord) {
        textName->SetTextFromMessageMasterId("G_ranking_main_0011");
        textScore->SetTextFromMessageMasterId("G_ranking_main_0011");
        return;
    }
    // An empty icon id asks for no picture: both images stay off, while name and score are still
    // filled in.
    if (!bestRecord->charaIconId.empty()) {
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
        loadPicture(*imageIcon, CharaCardIdLoader::GetCardSmallName(bestRecord->charaIconId),
                    checker);
        loadPicture(*imageBlock, CharaCardIdLoader::GetBlockBaseName(bestRecord->charaIconId),
                    checker);
    }
    textName->SetTextFromMessageMasterId(bestRecord->charaNameMsgId);
    textScore->SetText(engine::FormatNumber(bestRecord->score, "#,0"));
}

// The draw number is captured at the request, so Init must raise it before calling here. A picture
// asked for in draw 1 that arrives after the second Init finds 1 against 2 and is dropped.
void UIRankingBestScoreItem::loadPicture(engine::Image& image, const std::string& path,
                                         Zavel::Common::Utility::LoadChecker& checker) {
    engine::Ref<UIRankingBestScoreItem> self = this;
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        path, &checker,
        [self, draw = drawCount, show = Zavel::Scenes::Common::ShowSpriteOnArrival(&image)](
            std::shared_ptr<const engine::Sprite> sprite) {
            if (self && self->drawCount == draw) {
                show(std::move(sprite));
            }
        });
}

}  // namespace Zavel::Scenes::Ranking::UI
