#pragma once

#include <cstdint>
#include <functional>

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

namespace Pause {
class CharaPuzzlePauseDialog;
}

// Owns the character stage's pause dialog, hidden until the play flow pauses.
class UIPauseCharaPuzzle : public UIBase {
public:
    void SetButtonAction(std::function<void()> resumeAction, std::function<void()> quitAction,
                         std::function<void()> retryAction);
    void ShowDialog(std::int64_t score);
    void HideDialog() { show(baseObject, false); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<Pause::CharaPuzzlePauseDialog> pauseDialog;
};

}  // namespace Zavel::Scenes::Game::UI
