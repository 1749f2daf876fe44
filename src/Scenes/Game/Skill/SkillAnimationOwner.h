#pragma once

namespace Zavel::Scenes::Game::Skill {

// What a skill animation's authored events reach on the skill that plays it.
class SkillAnimationOwner {
public:
    virtual ~SkillAnimationOwner() = default;

    // Passed on to the skill's selection and action.
    virtual void SkillAnimationEvent(int index) = 0;
    virtual void PlaySkillSE(int number) = 0;
    virtual void PlaySkillVoiceSeq() = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
