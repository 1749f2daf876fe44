#pragma once

#include <functional>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The pause button: it takes no tap while the play is paused; a room play has none.
class UIPauseButton : public UIBase {
public:
    void SetButtonAction(std::function<void()> action);
    void SetInteractable(bool interactable) { pauseButton->SetInteractable(interactable); }
    void SetPause(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<Zavel::Common::UIComponents::UIButton> pauseButton;
    engine::Ref<engine::Image> buttonImage;
};

}  // namespace Zavel::Scenes::Game::UI
