/*
 * Plays the countdown clip in step with the play timer. SetTime stores the remaining time even
 * while the clip is stopped, so that SetEnable can start it at the right place.
 */
#include "Scenes/Game/UI/UICountdown.h"

namespace Zavel::Scenes::Game::UI {

void UICountdown::init(const GameParam&) {
    countdown = baseObject;
    countdownAnimation = part<engine::ClipPlayer>("CountdownSCreen");
    if (engine::ClipPlayer* player = countdownAnimation.Get(); player && !player->DefaultClip()) {
        noteMissing("CountdownSCreen's clip");
    }
    show(countdown, false);
}

bool UICountdown::isClipPlaying() const {
    engine::ClipPlayer* player = countdownAnimation.Get();
    return player && player->IsPlaying();
}

void UICountdown::SetEnable(bool enable) {
    if (enable) {
        show(countdown, true);
        if (!isClipPlaying()) {
            countdownAnimation->Play(countdownAnimation->DefaultClip());
            // Clip time runs opposite to the remaining time: with 3.5 seconds left the clip stands
            // at 5.0 - 3.5 = 1.5. A clip already playing is not restarted, so enabling may be
            // repeated.
            countdownAnimation->SetTime(CountdownStartRemainTime - remainGameTime);
        }
    } else {
        if (isClipPlaying()) {
            countdownAnimation->Stop();
        }
        show(countdown, false);
    }
}

void UICountdown::SetTime(float remainTime) {
    remainGameTime = remainTime;
    if (isClipPlaying()) {
        countdownAnimation->SetTime(CountdownStartRemainTime - remainTime);
    }
}

void UICountdown::SetPause(bool value) {
    UIBase::SetPause(value);
    if (value && isClipPlaying()) {
        countdownAnimation->Stop();
    }
}

void UICountdown::SetAfter(bool value) {
    UIBase::SetAfter(value);
    // Either value of the flag ends the countdown.
    SetEnable(false);
}

}  // namespace Zavel::Scenes::Game::UI
