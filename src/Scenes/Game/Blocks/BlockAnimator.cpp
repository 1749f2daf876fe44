/*
 * Records the animation state asked of a block and passes it to the engine animator when there is
 * one. SetAnimeState stores the state, then picks the block or the center setter by the kind given
 * to Init. Enabling and pausing stay two separate flags, which applyEnabled joins into the
 * animator's one switch.
 */
#include "Scenes/Game/Blocks/BlockAnimator.h"

#include <array>
#include <cstdint>

#include "engine/animation/animator_hash.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// The parameter names hashed once for every block.
struct Hashes {
    std::int32_t select = engine::AnimatorHash("Select");
    std::int32_t flash = engine::AnimatorHash("Flash");
    std::int32_t shine = engine::AnimatorHash("Shine");
    std::int32_t wait = engine::AnimatorHash("Wait");
    std::int32_t dead = engine::AnimatorHash("Dead");
    std::int32_t scale = engine::AnimatorHash("Scale");
    std::int32_t explosion = engine::AnimatorHash("Explosion");
    std::int32_t explosionSpecial = engine::AnimatorHash("ExplosionSpecial");
    std::int32_t noSelect = engine::AnimatorHash("NoSelect");
    std::int32_t bright = engine::AnimatorHash("Bright");
    std::int32_t dark = engine::AnimatorHash("Dark");
    std::int32_t fever = engine::AnimatorHash("Fever");
    std::int32_t hide = engine::AnimatorHash("Hide");
};

const Hashes& Hash() {
    static const Hashes hashes;
    return hashes;
}

}  // namespace

void BlockAnimator::Init(engine::Animator* engineAnimator, EKind animatorKind) {
    animator = engineAnimator;
    kind = animatorKind;
}

void BlockAnimator::SetAnimeState(EBlockAnime state) {
    // The old state is saved before it is overwritten because the repeat test below needs it. The
    // ended mark is cleared even for a repeat.
    const EBlockAnime previous = current;
    current = state;
    ended = false;
    engine::Animator* a = animator.Get();
    if (!a) {
        requested.push_back(state);
        return;
    }
    if (state == previous) {
        // Only the scale animation plays again when asked twice: a block grows step by step.
        if (kind == EKind::Block && state == EBlockAnime::Scale) {
            // The Scale bool is already true here, so setting it again would change nothing; Play
            // takes the hash as a state to start.
            a->Play(Hash().scale, 0, 0);
        }
        return;
    }
    if (kind == EKind::Block) {
        setBlockParameters(state);
    } else {
        setCenterParameters(state);
    }
}

// Sets the bool that matches and clears the rest, so Wait after Select turns select off and wait
// on. Idle, Fever, Hide and NoSelect match no bool and leave all ten off. The animator is used
// unchecked, so SetAnimeState must have found one first.
void BlockAnimator::setBlockParameters(EBlockAnime state) {
    using E = EBlockAnime;
    const Hashes& h = Hash();
    const std::array<std::pair<std::int32_t, E>, 10> bools = {
        {{h.select, E::Select},
         {h.flash, E::Flash},
         {h.shine, E::Shine},
         {h.wait, E::Wait},
         {h.dead, E::Dead},
         {h.scale, E::Scale},
         {h.explosion, E::Explosion},
         {h.explosionSpecial, E::ExplosionSpecial},
         {h.bright, E::Bright},
         {h.dark, E::Dark}}};
    for (const auto& [hash, match] : bools) {
        animator->SetBool(hash, state == match);
    }
    if (state == E::NoSelect) {
        animator->SetTrigger(h.noSelect);
    }
}

// These bools can overlap: Select sets select and fever, Shine sets shine and fever.
void BlockAnimator::setCenterParameters(EBlockAnime state) {
    using E = EBlockAnime;
    const Hashes& h = Hash();
    animator->SetBool(h.select, state == E::Select);
    animator->SetBool(h.fever, state == E::Select || state == E::Shine || state == E::Fever);
    animator->SetBool(h.shine, state == E::Shine);
    animator->SetBool(h.hide, state == E::Hide);
}

bool BlockAnimator::IsCurrentAnimeEnd() const {
    const engine::Animator* a = animator.Get();
    if (!a) {
        return ended;
    }
    const engine::AnimatorStateInfo info = a->CurrentState(0);
    // A looping state never counts as ended; a normalized time of 1.0 is one full play.
    return !info.loop && info.normalizedTime >= 1.0;
}

void BlockAnimator::SetEnable(bool value) {
    enabled = value;
    applyEnabled();
}

void BlockAnimator::SetPause(bool value) {
    paused = value;
    applyEnabled();
}

void BlockAnimator::SetSpeed(float speed) {
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(speed);
    }
}

// Ending a pause must not wake a disabled block: SetEnable(false), SetPause(true), SetPause(false)
// leaves the animator off.
void BlockAnimator::applyEnabled() {
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(enabled && !paused);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
