#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/CharaCardUsePointRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::CharaCard {

// One row of a chara card's use-point rewards: its icon, the use point that brings it, what it
// gives, and a mark once the card has reached it.
class UICharaCardUsePointRewardElement : public engine::Component {
public:
    using RewardData =
        Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointRewardData::RewardData;

    void Redraw(std::int64_t currentUsePoint, const RewardData& reward);

    // Template.
    engine::Ref<engine::SceneObject> rewardArea;
    engine::Ref<engine::SceneObject> getIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> conditionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rewardText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
