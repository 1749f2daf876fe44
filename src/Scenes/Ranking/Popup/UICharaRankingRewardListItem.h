#pragma once

#include <cstddef>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

class UIRewardItem;

// One rank range of a class's rewards: its panel by position, the range, and its items.
class UICharaRankingRewardListItem : public engine::Component {
public:
    using RankingRewardData = Zavel::Common::Network::Http::Protocol::Data::RankingRewardData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(std::size_t position, const RankingRewardData& data);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> imagePanel;
    // By row position; every row past the end takes the last.
    std::vector<engine::SpritePtr> spritePanels;
    engine::Ref<UIText> textRank;
    engine::Ref<engine::SceneObject> itemOffset;
    engine::Ref<UIRewardItem> objItemBase;
};

}  // namespace Zavel::Scenes::Ranking::Popup
