#pragma once

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Popup {

// What the code-built use-point reward lists of chara and scene cards share.
struct RewardRowParts {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* iconPlace = nullptr;
    engine::SceneObject* reachedMark = nullptr;
    Zavel::Common::UIComponents::UIText::UIText* conditionText = nullptr;
    Zavel::Common::UIComponents::UIText::UIText* rewardText = nullptr;
};

// The row every reward copies: the icon's place with the reached mark over its corner, the
// condition above what it gives.
RewardRowParts BuildRewardRow(engine::SceneObject& parent);
// The list under `position`, growing downwards as rows are added.
engine::SceneObject* BuildRewardColumn(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace Zavel::Scenes::Common::Popup
