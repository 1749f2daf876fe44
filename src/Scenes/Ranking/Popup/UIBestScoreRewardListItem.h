#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

// One item a score threshold pays: its icon, name and count, the threshold, and the mark once
// the player's best score has reached it.
class UIBestScoreRewardListItem : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(std::int32_t score, const ItemData& item, bool isAchieved);
    void OnCloned(const engine::CloneMap& map) override;

    // Holds the icon; its own picture is off.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<UIText> textItemCount;
    engine::Ref<UIText> textTargetScore;
    engine::Ref<engine::SceneObject> objAchieved;
};

}  // namespace Zavel::Scenes::Ranking::Popup
