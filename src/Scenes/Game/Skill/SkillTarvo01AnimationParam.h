#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

// The authored settings of one character's animation: where its new block lands.
class SkillTarvo01AnimationParam : public engine::Component {
public:
    engine::SceneObject* TarvoFinalTrans() const { return tarvoFinalTrans.Get(); }
    // Template data.
    void SetTarvoFinalTrans(engine::SceneObject* trans) { tarvoFinalTrans = trans; }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        tarvoFinalTrans = map.Remap(tarvoFinalTrans);
    }

private:
    engine::Ref<engine::SceneObject> tarvoFinalTrans;
};

}  // namespace Zavel::Scenes::Game::Skill
