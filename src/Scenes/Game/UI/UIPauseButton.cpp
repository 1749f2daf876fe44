/*
 * Finds the pause button and its picture, tints the picture in the character's main colour, and
 * switches the widget off in a Multi play.
 */
#include "Scenes/Game/UI/UIPauseButton.h"

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

void UIPauseButton::init(const GameParam& gameParam) {
    pauseButton = part<Zavel::Common::UIComponents::UIButton>("PauseButton");
    buttonImage = part<engine::Image>("PauseButton/Base/btnPuzBase01");
    if (engine::Image* image = buttonImage.Get()) {
        image->SetColor(charaMainColor);
    }
    if (gameParam.GameMode() == GameParam::EMode::Multi) {
        setEnableUI(false);
    }
}

void UIPauseButton::SetButtonAction(std::function<void()> action) {
    pauseButton->SetOnClickAction(std::move(action));
}

void UIPauseButton::SetPause(bool value) {
    UIBase::SetPause(value);
    // Inverted: unpausing makes the button interactive again, whatever SetInteractable set before.
    pauseButton->SetInteractable(!value);
}

}  // namespace Zavel::Scenes::Game::UI
