/*
 * Holds the lead-in clip still at start, then plays it on request and calls back afterwards.
 */
#include "Scenes/Title/ToIntroductionAnimation.h"

namespace Zavel::Scenes::Title {

using Zavel::Common::Animation::AnimationPlayer;

void ToIntroductionAnimation::OnStart() {
    if (animationPlayer) {
        animationPlayer->Stop();
    }
}

engine::Task ToIntroductionAnimation::Play(std::function<void()> callback) {
    if (animationPlayer) {
        animationPlayer->Play(AnimationPlayer::DefaultClipName);
        // The player is tested again on every check, so losing it mid-clip ends the wait and the
        // callback still runs.
        co_await engine::WaitWhile{[this] { return animationPlayer && animationPlayer->IsPlay(); }};
    }
    if (callback) {
        callback();
    }
}

}  // namespace Zavel::Scenes::Title
