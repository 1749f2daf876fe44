#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/RankingCharaGroupData.h"
#include "Common/Network/Http/Protocol/Data/RankingType.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking {
class UIRankingRecycleList;
}

namespace Zavel::Scenes::Ranking::History {

// The finished rankings of one kind with the player's rank and score, from
// "ranking/rankingHistory". A normal row opens its character group's own history.
class RankingHistoryView : public engine::Component {
public:
    using RankingType = Zavel::Common::Network::Http::Protocol::Data::RankingType;
    using RankingCharaGroupData =
        Zavel::Common::Network::Http::Protocol::Data::RankingCharaGroupData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // Sends the request; on its answer builds the view under `parent` and hands it to
    // `callback` once its list is ready. `onCharaHistory` is what a normal row's tap runs;
    // `onLost` runs when the player gives up on a failed request.
    static void Open(RankingType type, engine::SceneObject& parent,
                     std::function<void(const RankingCharaGroupData&)> onCharaHistory,
                     std::function<void(RankingHistoryView&)> callback,
                     std::function<void()> onLost);
    UIRankingRecycleList& List() const;

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textInfo;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<UIRankingRecycleList> normalHistoryList;
    engine::Ref<UIRankingRecycleList> eventHistoryList;

private:
    RankingType type = RankingType::Normal;
};

}  // namespace Zavel::Scenes::Ranking::History
