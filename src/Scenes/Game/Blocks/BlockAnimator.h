#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockAnime.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Blocks {

// Turns the block's animation state into its animator's parameters: an ordinary block's bools
// and "NoSelect" trigger, or the Center's four bools. A block without an engine animator (the
// board's rules run headless) only keeps the states asked for, and whether the current one has
// ended is then set from outside.
class BlockAnimator {
public:
    enum class EKind { Block, Center };

    // Takes the animator (may be null) that the state drives.
    void Init(engine::Animator* engineAnimator, EKind animatorKind);
    void SetAnimeState(EBlockAnime state);
    EBlockAnime Current() const { return current; }
    bool IsCurrentAnimeEnd() const;
    void SetAnimeEnd(bool value) { ended = value; }
    void SetEnable(bool value);
    bool Enabled() const { return enabled; }
    void SetPause(bool value);
    bool Paused() const { return paused; }
    void SetSpeed(float speed);
    // The states asked for while there is no engine animator, for the headless tests.
    const std::vector<EBlockAnime>& Requested() const { return requested; }
    void ClearRequested() { requested.clear(); }

private:
    void setBlockParameters(EBlockAnime state);
    void setCenterParameters(EBlockAnime state);
    // On while enabled and not paused.
    void applyEnabled();

    engine::Ref<engine::Animator> animator;
    EKind kind = EKind::Block;
    EBlockAnime current = EBlockAnime::Idle;
    bool ended = false;
    bool enabled = true;
    bool paused = false;
    std::vector<EBlockAnime> requested;
};

}  // namespace Zavel::Scenes::Game::Blocks
