#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Game {

// The small icons of the free coin and the paid gem that the HUD's coin counter and the
// continue dialog show, made once while the play loads.
class GameSceneCurrencyIcons {
public:
    struct Copies {
        engine::SceneObject* coin = nullptr;
        engine::SceneObject* gemBefore = nullptr;
        engine::SceneObject* gemAfter = nullptr;
    };

    // Starts both icons of the title's display items, counted on `checker`; nothing before the
    // title has told them. An icon that arrives after this owner is gone is destroyed.
    void Load(Zavel::Common::Utility::LoadChecker* checker);
    // One copy of the coin icon and two of the gem icon (before and after the payment), each only
    // for an icon that arrived; the made icons are destroyed, so a second call gives none.
    Copies TakeCopies();

private:
    struct Made {
        engine::Ref<engine::SceneObject> coin;
        engine::Ref<engine::SceneObject> gem;
    };
    std::shared_ptr<Made> made = std::make_shared<Made>();
};

}  // namespace Zavel::Scenes::Game
