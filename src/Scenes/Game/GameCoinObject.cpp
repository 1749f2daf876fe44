/*
 * Flies one coin in two eased legs, stepped by UpdateState: first to the circling point given to
 * Init, then to the destination shared by all coins. Each change of state waits until the ease has
 * stopped, and a step makes at most one change. Init must run first, since it looks up the
 * components that the other methods use.
 */
#include "Scenes/Game/GameCoinObject.h"

#include "Scenes/Game/Effect/EasePosition.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game {

namespace {
constexpr int kSortingOrder = 1006;
const engine::AnimatorKey& StateName() {
    static const engine::AnimatorKey key{"Base Layer.Around"};
    return key;
}
const engine::AnimatorKey& MoveTrigger() {
    static const engine::AnimatorKey key{"Move"};
    return key;
}
}  // namespace

void GameCoinObject::Init(int addCoin, engine::Vec3 coinPos, engine::Vec3 aroundPos,
                          float aroundTime) {
    cacheTrans = &Owner().GetTransform();
    spriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    animator = Owner().GetComponent<engine::Animator>();
    ease = Owner().GetComponent<Effect::EasePosition>();
    cacheTrans->SetLocalPosition(coinPos);
    state = EState::around;
    // Comes after the animator lookup, because clearing the pause also enables the animator.
    SetPause(false);
    if (ease) {
        ease->SetSmoothMove(aroundPos.x, aroundPos.y, aroundTime);
    }
    addCoinNum = addCoin;
    if (spriteRenderer) {
        spriteRenderer->SetSortingOrder(kSortingOrder);
    }
    if (animator) {
        // A random start offset keeps coins launched together from animating in step.
        animator->Play(StateName(), 0, static_cast<float>(engine::Random::Shared().Value01()));
    }
}

void GameCoinObject::UpdateState(float dt) {
    if (isPause) {
        return;
    }
    if (ease) {
        ease->UpdateProc(dt);
    }
    // A coin without an ease counts as arrived: it goes to move on one step and to end on the
    // next, without changing place.
    const bool arrived = !ease || !ease->IsAction();
    if (!arrived) {
        return;
    }
    if (state == EState::around) {
        if (animator) {
            animator->SetTrigger(MoveTrigger());
        }
        if (ease) {
            ease->SetSmoothMove(DestPos.x, DestPos.y, MoveTime);
        }
        state = EState::move;
    } else if (state == EState::move) {
        state = EState::end;
    }
}

void GameCoinObject::SetPause(bool isPause) {
    this->isPause = isPause;
    if (animator) {
        animator->SetEnabled(!isPause);
    }
}

}  // namespace Zavel::Scenes::Game
