#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingBestScoreItem::Init(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::RankingBestRecord>&
        bestRecord) {
    if (!bestRecord) {
        textName->SetTextFromMessageMasterId("G_ranking_main_0011");
        textScore->SetTextFromMessageMasterId("G_ranking_main_0011");
        return;
    }
    textName->SetTextFromMessageMasterId(bestRecord->charaNameMsgId);
    textScore->SetText(engine::FormatNumber(bestRecord->score, "#,0"));
}

}  // namespace Zavel::Scenes::Ranking::UI
