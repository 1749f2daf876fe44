#pragma once

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

// The ripple that marks a cleared main target; fever and dimming hide it while they last.
class UIClearCircle : public UIBase {
public:
    void Show();
    void Hide();
    bool IsVisible() const { return isVisible; }

    void SetPause(bool value) override;
    void SetFever(bool value) override;
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::SceneObject> clearCircle;
    bool isVisible = false;
};

}  // namespace Zavel::Scenes::Game::UI
