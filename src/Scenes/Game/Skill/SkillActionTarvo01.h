#pragma once

#include "Scenes/Game/Skill/SkillActionDelete.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Skill {

// The Delete action, and at the animation's event 0 a new block of the skill's own character
// where the animation says.
class SkillActionTarvo01 : public SkillActionDelete {
public:
    static constexpr engine::Vec3 TarvoFinalTransOffset{0.0f, 0.8f, 0.0f};

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SkillAnimationEvent(int index) override;

    int NewTarvoBlockSize() const { return newTarvoBlockSize; }

private:
    engine::Ref<engine::SceneObject> tarvoFinalTrans;
    int newTarvoBlockSize = 0;
    Blocks::BlockManager* blockManager = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
