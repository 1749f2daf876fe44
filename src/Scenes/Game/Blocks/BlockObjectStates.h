/*
 * Defines the states a block can be in as objects with a start step, an update step and a rule for
 * applying size. The block is passed into each call, so the state objects hold no link to it; only
 * Vanish keeps data of its own.
 */
#pragma once

#include <cstddef>

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// One state of a block's own state machine, made once per pooled block and reused.
class BlockObjectState {
public:
    // None has no class here: it stands for a block with no state to update.
    enum class EState : int { None = 0, Wait, Delete, Change, Scale, Explosion, Vanish };
    // Must match the number of values in EState, from None to Vanish; a new state needs both
    // changed.
    static constexpr std::size_t StateCount = 7;

    virtual ~BlockObjectState() = default;
    // Empty by default, so only states with something to prepare, such as a timer or an animation,
    // override it.
    virtual void StartState(BlockObject&) {}
    virtual void UpdateState(BlockObject& block, float dt) = 0;
    // Whether an Init while this state is current applies the size after the scale wait.
    virtual bool IsScaleWait() const = 0;
};

class BlockObjectStateWait final : public BlockObjectState {
public:
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return true; }
};

class BlockObjectStateDelete final : public BlockObjectState {
public:
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return false; }
};

class BlockObjectStateChange final : public BlockObjectState {
public:
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return true; }
};

class BlockObjectStateScale final : public BlockObjectState {
public:
    void StartState(BlockObject& block) override;
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return true; }
};

class BlockObjectStateExplosion final : public BlockObjectState {
public:
    void StartState(BlockObject& block) override;
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return false; }
};

class BlockObjectStateVanish final : public BlockObjectState {
public:
    void StartState(BlockObject& block) override;
    void UpdateState(BlockObject& block, float dt) override;
    bool IsScaleWait() const override { return false; }

private:
    // Set anew in each StartState, so a reused state object does not carry over the answer from an
    // earlier block life.
    bool isPlayLastBossExplosionAnime = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
