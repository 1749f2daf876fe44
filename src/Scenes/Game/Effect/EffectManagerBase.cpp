/*
 * Steps, pauses and switches to movie mode all effect pools together. Init builds them from the
 * templates and has to come first: until then stepping and movie mode do nothing and creating
 * yields null. A pause set that early is still stored, and it holds back stepping once the pools
 * exist.
 */
#include "Scenes/Game/Effect/EffectManagerBase.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EffectManagerBase::Init() {
    if (!poolManager) {
        poolManager.emplace(effectTemplates, &Owner());
    }
}

void EffectManagerBase::UpdateState(float dt) {
    if (!isPause && poolManager) {
        poolManager->Update(dt);
    }
}

void EffectManagerBase::SetPause(bool pause) {
    isPause = pause;
    if (poolManager) {
        poolManager->SetPause(pause);
    }
}

void EffectManagerBase::SetMovie(bool movie) {
    if (poolManager) {
        poolManager->SetMovie(movie);
    }
}

EffectObject* EffectManagerBase::create(int index) {
    return poolManager ? poolManager->Create(index) : nullptr;
}

EffectObject* EffectManagerBase::create(int index, engine::Vec3 pos) {
    EffectObject* effect = create(index);
    if (effect) {
        effect->Trans().SetLocalPosition(pos);
    }
    return effect;
}

void EffectManagerBase::OnDestroy() {
    if (poolManager) {
        poolManager->Final();
    }
}

}  // namespace Zavel::Scenes::Game::Effect
