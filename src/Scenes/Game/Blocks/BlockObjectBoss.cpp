#include "Scenes/Game/Blocks/BlockObjectBoss.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockEntry.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectBoss::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    BlockObject::Init(initParam, typeParam);
    isLastBoss = false;
    isCalcScore = false;
}

bool BlockObjectBoss::IsReceiveExplosionBonus(const BlockObject& block) const {
    // One last-bonus explosion only.
    if (block.TestFlag(EFlags::LastBonusExplosion) && TestFlag(EFlags::LastBonusExplosionReceive)) {
        return false;
    }
    return BlockObject::IsReceiveExplosionBonus(block);
}

bool BlockObjectBoss::ReceiveExplosionBonus(int sizeBonus, bool) {
    const bool explosion = addSize(sizeBonus, false, true);
    effectManager->DispGetSize(*this, Size());
    return explosion;
}

void BlockObjectBoss::ExplosionStart(float time) {
    if (isLastBoss) {
        explosionStart(ExplosionSpecialStart(), time);
    } else {
        explosionStart(EBlockAnime::Explosion, time);
    }
}

EBlockAnime BlockObjectBoss::ExplosionSpecialStart() {
    return EBlockAnime::ExplosionSpecial;
}

bool BlockObjectBoss::CheckExplosionEnd(float dt) {
    if (!isLastBoss && !TestFlag(EFlags::Select)) {
        SetExplosionTimer(std::max(0.0f, ExplosionTimer() - dt));
        if (ExplosionTimer() <= 0.0f) {
            return true;
        }
    }
    // The last boss waits for its burst animation.
    return IsCurrentAnimeEnd();
}

void BlockObjectBoss::UpdateState(float dt) {
    if (!IsUpdateRunning()) {
        return;
    }
    BlockObject::UpdateState(dt);
    entry().UpdateState(dt);
}

void BlockObjectBoss::Entry(engine::Vec3 destPos) {
    entry().Entry(destPos);
}

float BlockObjectBoss::DamageRate() const {
    const int explosionSize = GetExplosionSize();
    if (explosionSize <= 0) {
        return 1.0f;  // no burst size: shown as full rather than divided by 0
    }
    return std::min(static_cast<float>(Size()) / static_cast<float>(explosionSize), 1.0f);
}

BlockEntry& BlockObjectBoss::entry() const {
    return *Owner().GetComponent<BlockEntry>();
}

}  // namespace Zavel::Scenes::Game::Blocks
