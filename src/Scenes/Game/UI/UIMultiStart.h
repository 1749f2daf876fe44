#pragma once

#include "Scenes/Game/UI/SkillCard/ArmedCallback.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"

namespace Zavel::Scenes::Game::UI {

// The room play's opening: the members and the big block introduced before the count-down,
// hidden again at the end of its animation so that it never covers the board.
class UIMultiStart : public UIBase {
public:
    static constexpr int PlayerUICount = 4;

    void PlayFirstAnime();

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::Animator> animator;
    SkillCard::ArmedCallback animeCallback;
};

}  // namespace Zavel::Scenes::Game::UI
