#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"
#include "engine/core/clone_map.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingDetailListItem::Init(const RankingPlayerData& data, bool own,
                                   std::function<void(std::int32_t userNo)> onProfile) {
    isOwn = own;
    textTitle->SetMessageMasterId(data.titleMsgId);
    textPlayerName->SetText(data.playerName);
    textScore->SetText(engine::FormatNumber(data.score, "0,#"));
    if (!spriteRankBase.empty()) {
        imageRankBase->SetSprite(spriteRankBase[MedalIndex(data.rank, spriteRankBase.size())]);
    }
    // The first three medals say the rank by themselves.
    if (data.rank >= 1 && data.rank <= 3) {
        textRank->SetText("");
    } else {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", data.rank);
    }
    if (spriteItemBase.size() > 1) {
        imageItemBase->SetSprite(spriteItemBase[own ? 1 : 0]);
    }
    // The own row's tap is ignored rather than the button disabled, which would dim the row.
    buttonProfile->SetOnClickAction([own, userNo = data.userNo, onProfile = std::move(onProfile)] {
        if (!own && onProfile) {
            onProfile(userNo);
        }
    });
}

void UIRankingDetailListItem::OnCloned(const engine::CloneMap& map) {
    imageItemBase = map.Remap(imageItemBase);
    imageRankBase = map.Remap(imageRankBase);
    textRank = map.Remap(textRank);
    textTitle = map.Remap(textTitle);
    textPlayerName = map.Remap(textPlayerName);
    textScore = map.Remap(textScore);
    buttonProfile = map.Remap(buttonProfile);
}

}  // namespace Zavel::Scenes::Ranking::UI
