#pragma once

#include "Scenes/Game/GameSound.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockManager;
}
namespace Zavel::Scenes::Game::Effect {
class EffectObject;
}

namespace Zavel::Scenes::Game::Skill {

struct SkillActiveInfo;
struct SkillPassiveInfo;

// What an action needs of the play around its skill.
class SkillActionPlay {
public:
    virtual ~SkillActionPlay() = default;

    virtual Blocks::BlockManager& Board() = 0;
    virtual void PlaySE(GameSound::SE se) = 0;
    // Grows skill `skillIndex`'s gauge by `rate` percent, when gauges may grow now.
    virtual void AddSkillGaugeRate(int skillIndex, float rate) = 0;
    // The timed skill's rules; spread to the board, HUD and record by SkillActiveInfoChanged.
    virtual SkillActiveInfo& ActiveInfo() = 0;
    virtual void SkillActiveInfoChanged() = 0;
    // No cut-in plays and no skill moves: a timed skill's time runs.
    virtual bool IsSkillActiveUpdateTime() const = 0;
    // The passive skills in force; spread to the board by SkillPassiveInfoChanged.
    virtual SkillPassiveInfo& PassiveInfo() = 0;
    virtual void SkillPassiveInfoChanged() = 0;
    // A scene card's passive starts or ends on the HUD: its start or end effect, its running
    // effect kept in `effectActive` and its passive mark.
    virtual void DispPassiveStartEffect(int sceneCardIndex,
                                        engine::Ref<Effect::EffectObject>& effectActive) = 0;
    virtual void DispPassiveEndEffect(int sceneCardIndex,
                                      engine::Ref<Effect::EffectObject>& effectActive) = 0;
    // The HUD's header and footer bases hide while a timed skill's main effect shows.
    virtual void SetSkillTimeAction(bool isSkillTimeAction) = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
