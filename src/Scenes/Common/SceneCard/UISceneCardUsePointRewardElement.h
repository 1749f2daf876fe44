#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/SceneCardUsePointRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::SceneCard {

// One row of a scene card's use-point rewards: its icon, the use point that brings it, what it
// gives, and a mark once the card has reached it.
class UISceneCardUsePointRewardElement : public engine::Component {
public:
    using RewardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardUsePointRewardData;

    void Redraw(std::int32_t currentUsePoint, const RewardData& data);

    // Template.
    engine::Ref<engine::SceneObject> rewardIconArea;
    engine::Ref<engine::SceneObject> getIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> conditionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rewardText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::SceneCard
