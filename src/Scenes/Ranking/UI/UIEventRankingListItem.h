#pragma once

#include "Common/Network/Http/Protocol/Data/RankingEventCharaData.h"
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

// One character's ranking of the running event: its name, the player's rank and score; the
// detail button shows the ranking's players, the reward button what it pays by rank, the
// play-detail button the play of the score, and the gacha button (usable while a gacha draws
// the character, marked by the limited icon) leads to the character gacha. A cover lies over
// a character the player owns no card of.
class UIEventRankingListItem : public engine::Component {
public:
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // The picture and the mascot load on `checker`.
    void Init(const Zavel::Common::Network::Http::Protocol::Data::RankingEventCharaData& data,
              Zavel::Common::Utility::LoadChecker& checker);
    void OnCloned(const engine::CloneMap& map) override;

    // The character's ranking panel, and the holder of the mascot; both off until filled.
    engine::Ref<engine::Image> imageCharaIcon;
    engine::Ref<engine::Image> imageBlockIcon;
    engine::Ref<UIText> textRankingName;
    engine::Ref<UIText> textRank;
    engine::Ref<UIText> textScore;
    engine::Ref<UIText> textNoCard;
    engine::Ref<engine::Image> imageLimitedIcon;
    engine::Ref<engine::SceneObject> objNotPossessLayer;
    engine::Ref<UIButton> buttonDetail;
    engine::Ref<UIButton> buttonReward;
    engine::Ref<UIButton> buttonPlayDetail;
    engine::Ref<UIButton> buttonGacha;
};

}  // namespace Zavel::Scenes::Ranking::UI
