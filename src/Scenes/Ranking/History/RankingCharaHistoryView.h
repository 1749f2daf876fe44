#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/RankingCharaGroupData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking {
class UIRankingRecycleList;
}

namespace Zavel::Scenes::Ranking::History {

// Every past period of one character group with the player's class, rank, score and block,
// from "ranking/rankingCharaHistory".
class RankingCharaHistoryView : public engine::Component {
public:
    using RankingCharaGroupData =
        Zavel::Common::Network::Http::Protocol::Data::RankingCharaGroupData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // Sends the request; on its answer builds the view under `parent` and hands it to
    // `callback` at once (its list finishes its start afterwards). `onLost` runs when the
    // player gives up on a failed request.
    static void Open(const RankingCharaGroupData& charaGroupData, engine::SceneObject& parent,
                     std::function<void(RankingCharaHistoryView&)> callback,
                     std::function<void()> onLost);

    engine::Ref<UIText> textTitle;
    engine::Ref<UIRankingRecycleList> historyList;
};

}  // namespace Zavel::Scenes::Ranking::History
