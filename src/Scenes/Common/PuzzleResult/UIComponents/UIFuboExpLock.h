#pragma once

#include <functional>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The level-cap marker of a member's gauge: the unlock mark while the cap can still be raised,
// the maximum mark once it cannot. The unlock mark asks for the card's detail and offers to
// raise the cap; `unlockCallback` runs once it has been raised.
class UIFuboExpLock : public engine::Component {
public:
    void Init(const std::string& charaCardId, bool isMaxLevel,
              std::function<void()> unlockCallback);

    // Template.
    engine::Ref<engine::SceneObject> unLockRoot;
    engine::Ref<Zavel::Common::UIComponents::UIButton> unLockButton;
    engine::Ref<engine::SceneObject> maxLevelRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void openLevelUnlock();

    std::string charaCardId;
    std::function<void()> unlockCallback;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
