#pragma once

#include <functional>

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::StagecharaFooter {

// The header of both character-stage screens, counted on `checker`: its gem, stamina and coin
// buttons on, and its outside row with the present box and settings, whose way back is
// `reloadScene`.
void LoadStagecharaHeader(Zavel::Common::Utility::LoadChecker* checker,
                          engine::SceneObject& container, std::function<void()> reloadScene);

}  // namespace Zavel::Scenes::Common::StagecharaFooter
