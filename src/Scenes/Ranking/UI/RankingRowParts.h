#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/RankingRankData.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

// A ranking row's rank and score ("0,#"), or the no-value text in both without a result;
// the play-detail button is usable only with a result.
void ShowRowRank(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::RankingRankData>& rankData,
    Zavel::Common::UIComponents::UIText::UIText& textRank,
    Zavel::Common::UIComponents::UIText::UIText& textScore,
    Zavel::Common::UIComponents::UIButton& buttonPlayDetail);

// The cover lies over a character the player owns no card of, naming it when the name is known
// ("G_ranking_main_0016").
void ShowNotPossessCover(bool isPossess, const std::string& charaNameMsgId,
                         engine::SceneObject& cover,
                         Zavel::Common::UIComponents::UIText::UIText& textNoCard);

// Asks for the play behind the player's best in that period (an event ranking has no group
// id) and shows it as a high-score result.
void OpenRowPlayResult(const std::string& rankingPeriodId, const std::string& rankingCharaGroupId);

}  // namespace Zavel::Scenes::Ranking::UI
