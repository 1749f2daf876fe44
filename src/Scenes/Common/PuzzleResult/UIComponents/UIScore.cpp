/*
 * Counts a score up on screen while a looping sound plays. Init sets both ends and hides the
 * digits; PlayCountUpAnimation reveals them and lets a tween move dispScore towards toScore, with
 * show drawing every step. The task polls for completion or a skip, then stops the sound and
 * releases the checker.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"

#include "Common/Sounds/SoundManager.h"
#include "engine/animation/easing.h"
#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

void UIScore::Init(std::int64_t fromScore, std::int64_t toScore) {
    this->toScore = toScore;
    dispScore = fromScore;
    if (scoreTexture) {
        // Both ends are passed before the first number is drawn, since they can differ in length:
        // 980 has three digits, 12500 has five.
        scoreTexture->ReservePlaces(fromScore);
        scoreTexture->ReservePlaces(toScore);
    }
    show();
    if (scoreTexture) {
        scoreTexture->Owner().SetActive(false);
    }
}

void UIScore::show() {
    if (scoreTexture) {
        scoreTexture->SetNumber(dispScore);
    }
}

void UIScore::stopLoopSound() {
    // A negative handle means no loop is playing. Resetting it makes a second call harmless, as
    // when OnDestroy follows a finished count.
    if (SoundManager* sound = SoundManager::Instance(); sound && loopSound >= 0) {
        sound->StopLoopSE(loopSound);
    }
    loopSound = -1;
}

engine::Task UIScore::PlayCountUpAnimation(Zavel::Common::Utility::LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (scoreTexture) {
        scoreTexture->Owner().SetActive(true);
    }
    // Nothing to count: the digits are already visible, and returning before LoadStart leaves the
    // checker and sound untouched.
    if (toScore == dispScore) {
        co_return;
    }
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        loopSound = sound->PlayLoopSE(InBuildSoundCueName::zvl_se_introduction_resultcount);
    }
    // Shared with the tween, which may outlive this task when the object goes first.
    auto finished = std::make_shared<bool>(false);
    engine::Ref<UIScore> self(this);
    const auto tween =
        engine::Tweens::Value<std::int64_t>([self] { return self ? self->dispScore : 0; },
                                            [self](std::int64_t value) {
                                                if (self) {
                                                    self->dispScore = value;
                                                    self->show();
                                                }
                                            },
                                            toScore, TotalAnimationTime, &Owner());
    // OutQuart is fast at first and slow at the end: halfway through the time, 1 - 0.5^4 = 0.9375
    // of the distance is covered, so 1000 to 2000 shows about 1937.
    tween->SetEasing(engine::Ease::OutQuart).OnComplete([finished] { *finished = true; });
    while (!*finished) {
        if (isSkipAnimation) {
            tween->Kill(true);
            // Sets the final score directly, so the result does not depend on a last tween step;
            // the break likewise avoids waiting for finished.
            dispScore = toScore;
            show();
            break;
        }
        co_await engine::NextFrame();
    }
    stopLoopSound();
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
