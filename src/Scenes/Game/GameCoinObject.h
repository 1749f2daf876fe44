/*
 * Declares a coin that keeps its own reward and state but shares the target and duration of its
 * last leg with all others through static members. Set both before any coin leaves its circling
 * point, because UpdateState reads them at that moment.
 */
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Zavel::Scenes::Game {

namespace Effect {
class EasePosition;
}

// One flying coin: out to a circling point around its block, then to the HUD's coin counter.
class GameCoinObject : public engine::Component {
public:
    enum class EState { around = 0, move = 1, end = 2 };

    static void InitParam(float moveTime) { MoveTime = moveTime; }
    static void InitDestPos(engine::Vec3 destPos) { DestPos = destPos; }

    void Init(int addCoin, engine::Vec3 coinPos, engine::Vec3 aroundPos, float aroundTime);
    void UpdateState(float dt);
    void SetPause(bool isPause);
    bool IsPause() const { return isPause; }
    int AddCoinNum() const { return addCoinNum; }
    EState State() const { return state; }
    // Also true in the around state, so it means "still in flight" and not "in the move state".
    bool IsMove() const { return state != EState::end; }

private:
    static inline engine::Vec3 DestPos;
    // Used for the second leg only; the first takes its time from Init.
    static inline float MoveTime = 1;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Animator* animator = nullptr;
    Effect::EasePosition* ease = nullptr;
    engine::Transform* cacheTrans = nullptr;
    int addCoinNum = 0;
    EState state = EState::around;
    bool isPause = false;
};

}  // namespace Zavel::Scenes::Game
