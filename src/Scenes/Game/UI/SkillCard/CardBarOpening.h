#pragma once

#include <functional>
#include <string>

#include "Scenes/Game/UI/SkillCard/ArmedCallback.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "engine/animation/animator.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

// The opening of a card bar: the "ButtonSkills" object's clip, whose end event hands back to
// the bar once.
class CardBarOpening {
public:
    void Bind(const PartFinder& finder, std::string stateValue);
    // False when the buttons' parent could not be shown (a parent above it is hidden).
    bool Play(std::function<void()> onFinish);
    void Stop();
    engine::SceneObject* Object() const { return object.Get(); }

private:
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Animator> startAnimator;
    std::string state;
    ArmedCallback startAnimatorCallback;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
