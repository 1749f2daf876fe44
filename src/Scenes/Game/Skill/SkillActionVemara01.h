#pragma once

#include <vector>

#include "Scenes/Game/Skill/SkillActionChange.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Effect {
class EffectSkillVemara01;
}

namespace Zavel::Scenes::Game::Skill {

// The change with a word over every received block, the words in turn round the effect's list;
// the animation's event 0 closes them and shows the closing effect.
class SkillActionVemara01 : public SkillActionChange {
public:
    static constexpr int SelectEffectId = 0;
    static constexpr int SakanaEffectId = 1;
    static constexpr int EffectEndEventId = 0;

    void Prepare(Blocks::BlockManager& blockManager) override;
    void EndAction(SkillActionPlay& play) override;
    void SkillAnimationEvent(int index) override;

protected:
    void createSelectEffect(Blocks::BlockObject& block) override;

private:
    int textIndex = 0;
    std::vector<engine::Ref<Effect::EffectSkillVemara01>> wordEffectList;
};

}  // namespace Zavel::Scenes::Game::Skill
