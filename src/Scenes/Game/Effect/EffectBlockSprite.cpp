/*
 * Flies a sprite from where it stands to its destination. The block overload reads the destination
 * again on each step and interpolates by timer over lifetime, while the point overload leaves the
 * movement to the base class's ease.
 */
#include "Scenes/Game/Effect/EffectBlockSprite.h"

namespace Zavel::Scenes::Game::Effect {

void EffectBlockSprite::StartMove(Blocks::BlockMiniInfo& destBlock, float time) {
    miniInfo = &destBlock;
    LifeTime(time);
    startPos = Trans().LocalPosition();
}

void EffectBlockSprite::StartMove(engine::Vec3 destPos, float time) {
    miniInfo = nullptr;
    LifeTime(time);
    startPos = Trans().LocalPosition();
    SetSmoothMove(destPos, time);
}

void EffectBlockSprite::UpdateProc(float dt) {
    EffectSprite::UpdateProc(dt);
    if (!miniInfo) {
        return;
    }
    const engine::Transform* destTrans = miniInfo->DestTrans();
    if (!destTrans) {
        miniInfo = nullptr;
        return;
    }
    const engine::Vec3 dest = destTrans->LocalPosition();
    float t = 1;
    // Tested before the division, so a lifetime of 0 lands at t = 1 instead of dividing by zero.
    if (LifeTime() <= Timer()) {
        miniInfo->ResetParam();
        miniInfo = nullptr;
    } else {
        t = Timer() / LifeTime();
    }
    Trans().SetLocalPosition(startPos + (dest - startPos) * t);
}

}  // namespace Zavel::Scenes::Game::Effect
