#pragma once

#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Skill {

class SkillAnimationOwner;

// Sits on a part of a skill animation whose clips carry sound events, and hands them to the
// skill. A copy waits for its own skill.
class SkillAnimationPlaySound : public engine::Component {
public:
    SkillAnimationPlaySound() = default;
    SkillAnimationPlaySound(const SkillAnimationPlaySound& other) : engine::Component(other) {}

    void Init(SkillAnimationOwner* owner);
    void playSkillSe(int number);
    void playSkillVoiceSeq();

protected:
    void OnCreate() override;

private:
    SkillAnimationOwner* skill = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
