#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Collection::SceneCard {

// The number of achievements a chapter can receive; hidden at none, capped as "99+".
class RewardNumBadge : public engine::Component {
public:
    void SetRewardCount(int rewardCount);

    // Template.
    int rewardMaxCount = 99;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rewardCountText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Collection::SceneCard
