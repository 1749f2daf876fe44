#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/RankingBestRecord.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

// The fixed row above the normal rankings: the player's best score and its character.
class UIRankingBestScoreItem : public engine::Component {
public:
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const std::optional<Zavel::Common::Network::Http::Protocol::Data::RankingBestRecord>&
                  bestRecord);

    engine::Ref<UIText> textName;
    engine::Ref<UIText> textScore;
};

}  // namespace Zavel::Scenes::Ranking::UI
