#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/RankingNormalCharaData.h"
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

// The group's name and number ("G_ranking_main_0005"), empty without a number.
std::string GroupName(const Zavel::Common::Network::Http::Protocol::Data::RankingGroupData& data);

// One normal ranking the player stands in: its name, the player's group, rank and score; the
// detail button (usable with a group) shows the ranking's players, the reward button what it
// pays by rank, the play-detail button the play of the score, the gacha button leads to the
// character gacha. A cover lies over a character the player owns no card of.
class UINormalRankingListItem : public engine::Component {
public:
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // The pictures and the mascot load on `checker`.
    void Init(const Zavel::Common::Network::Http::Protocol::Data::RankingNormalCharaData& data,
              Zavel::Common::Utility::LoadChecker& checker);
    void OnCloned(const engine::CloneMap& map) override;

    // The character's ranking panel, the player's class, the holder of the mascot: off until
    // filled. The pick-up mark shows for a picked-up ranking.
    engine::Ref<engine::Image> imageCharaIcon;
    engine::Ref<engine::Image> imageClassIcon;
    engine::Ref<engine::Image> imageBlockIcon;
    engine::Ref<engine::Image> imagePickUp;
    // Over a character the player owns no card of.
    engine::Ref<engine::SceneObject> objNotPossessLayer;
    engine::Ref<UIText> textNoCard;
    engine::Ref<UIText> textRankingName;
    engine::Ref<UIText> textGroupName;
    engine::Ref<UIText> textRank;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> buttonDetail;
    engine::Ref<UIButton> buttonReward;
    // Shown for an EX ranking only: the characters whose plays count.
    engine::Ref<UIButton> buttonTargetFubo;
    // Usable with a rank: the play behind the score.
    engine::Ref<UIButton> buttonPlayDetail;
    engine::Ref<UIButton> buttonGacha;
};

}  // namespace Zavel::Scenes::Ranking::UI
