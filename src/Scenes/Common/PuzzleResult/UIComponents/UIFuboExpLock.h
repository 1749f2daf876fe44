#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The level-cap marker of a member's gauge: the unlock mark while the cap can still be raised,
// the maximum mark once it cannot.
class UIFuboExpLock : public engine::Component {
public:
    void Init(bool isMaxLevel);

    // Template.
    engine::Ref<engine::SceneObject> unLockRoot;
    engine::Ref<engine::SceneObject> maxLevelRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
