#pragma once

#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"

namespace Zavel::Scenes::Game::UI {

// The last-bonus banner: once shown it stays for the rest of the play.
class UILastBonus : public UIBase {
public:
    void SetActive(bool isActive);

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::Animator> lastBonusAnimetor;
};

}  // namespace Zavel::Scenes::Game::UI
