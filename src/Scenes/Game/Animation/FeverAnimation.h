#pragma once

#include "Scenes/Game/Animation/AnimationParticles.h"
#include "Scenes/Game/Animation/StateMachineAnimation.h"

namespace Zavel::Scenes::Game::Animation {

// The fever's full-screen animation. Its first six renderers take the fever's own drawing
// orders (the stars behind the board, the header and footer glows, the ripple); any further
// renderer keeps its authored order. A pause holds its particles as well.
class FeverAnimation : public StateMachineAnimation {
public:
    void InitTemplateProperty() override;
    void Init() override;
    void Pause(bool pause) override;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    AnimationParticles particles;
};

}  // namespace Zavel::Scenes::Game::Animation
