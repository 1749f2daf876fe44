#pragma once

#include <functional>

#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Introduction {
class IntroductionBackground;
}

namespace Zavel::Scenes::AreaMap {

// The end of the first-run story on the home screen: its backdrop over the map and the two cuts
// the arrival plays. Made only while the player has not finished the introduction.
class AreaMapIntroductionManager {
public:
    using CutType = Common::Introduction::Popup::IntroductionPopup::CutType;

    explicit AreaMapIntroductionManager(engine::SceneObject& layer);

    // The backdrop, made hidden; counted on `loadChecker` while it is made.
    void LoadResources(Zavel::Common::Utility::LoadChecker& loadChecker);
    // The player has not finished the introduction yet.
    static bool HasIntroduction();
    // Shows the backdrop and ends when its fade-in has played.
    engine::Task ShowBg();
    void HideBg();
    // One cut, ended by a tap once it has played; `onCallback` then runs.
    engine::Task playIntroduction(CutType cutType, std::function<void()> onCallback);

private:
    engine::Ref<engine::SceneObject> layer;
    engine::Ref<Introduction::IntroductionBackground> introductionBackGround;
};

}  // namespace Zavel::Scenes::AreaMap
