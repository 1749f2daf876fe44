#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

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

class UINormalRankingListItem;
class UIRankingBestScoreItem;

// The Ranking scene's first screen: the best-score row above one row per normal ranking the
// player stands in, the running period, the refresh and the option buttons. Redrawn whole on each
// Init.
class RankingTopView : public engine::Component {
public:
    using RankingListAllResponse = Zavel::Common::Network::Http::Protocol::RankingListAllResponse;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // `isJoinRanking` is the controller's join state: rows show only while the player takes part.
    void Init(const RankingListAllResponse& response, bool isJoinRanking);
    const std::vector<engine::Ref<UINormalRankingListItem>>& ListItems() const { return listItems; }

    engine::Ref<UIText> textLimitTime;
    engine::Ref<UIText> textInfo;
    engine::Ref<UIButton> buttonUpdate;
    engine::Ref<UIButton> buttonOption;
    engine::Ref<UIRankingBestScoreItem> bestScoreItem;
    engine::Ref<engine::SceneObject> listContent;
    engine::Ref<UINormalRankingListItem> originalListItem;

private:
    std::vector<engine::Ref<UINormalRankingListItem>> listItems;
};

}  // namespace Zavel::Scenes::Ranking::UI
