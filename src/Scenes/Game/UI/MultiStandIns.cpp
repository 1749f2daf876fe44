/*
 * Takes the object's position in every mode, then switches the widget off outside Multi mode.
 */
#include "Scenes/Game/UI/MultiStandIns.h"

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

void UIMultiStandIn::init(const GameParam& gameParam) {
    position = baseObject->GetTransform().Position();
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
    }
}

}  // namespace Zavel::Scenes::Game::UI
