/*
 * Drives the title's clips through references that may be unset; an unset one is skipped and its
 * callback still runs. OnCreate hides the tap prompt and stops the introduction animator, and
 * PlayTapToStartAnimation brings both back.
 */
#include "Scenes/Title/TitleAnimationController.h"

#include "Common/Extensions/ComponentExtensions.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Title {

namespace {
using Zavel::Common::Animation::AnimationPlayer;

void playDefault(const TitleAnimationController::PlayerRef& player) {
    if (player) {
        player->Play(AnimationPlayer::DefaultClipName);
    }
}
}  // namespace

void TitleAnimationController::OnCreate() {
    if (toIntroductionAnimator) {
        toIntroductionAnimator->SetEnabled(false);
    }
    if (tapToStartAnimationPlayer) {
        tapToStartAnimationPlayer->Owner().SetActive(false);
    }
}

void TitleAnimationController::OnCloned(const engine::CloneMap& map) {
    // A reference field added to this class needs its own line here, or a clone keeps the
    // template's reference.
    mainAnimationPlayer = map.Remap(mainAnimationPlayer);
    for (PlayerRef& player : characterAnimationPlayers) {
        player = map.Remap(player);
    }
    logoAnimationPlayer = map.Remap(logoAnimationPlayer);
    tapToStartAnimationPlayer = map.Remap(tapToStartAnimationPlayer);
    toIntroductionAnimator = map.Remap(toIntroductionAnimator);
    toIntroductionAnimation = map.Remap(toIntroductionAnimation);
}

void TitleAnimationController::PlayStartAnimation(std::function<void()> onFinishedAnimations) {
    playDefault(mainAnimationPlayer);
    for (const PlayerRef& player : characterAnimationPlayers) {
        playDefault(player);
    }
    playDefault(logoAnimationPlayer);
    // Without a logo player the delay is 0 seconds, so the caller is still told and the title info
    // request still goes out.
    const float logoSeconds = logoAnimationPlayer ? logoAnimationPlayer->GetTotalTime() : 0;
    StartTask(Zavel::Common::Extensions::DelayMethod(logoSeconds, [onFinishedAnimations] {
        if (onFinishedAnimations) {
            onFinishedAnimations();
        }
    }));
}

void TitleAnimationController::PlayTapToStartAnimation() {
    if (tapToStartAnimationPlayer) {
        // The prompt's object was made inactive in OnCreate, so it is activated before its clip
        // starts.
        tapToStartAnimationPlayer->Owner().SetActive(true);
        playDefault(tapToStartAnimationPlayer);
    }
    if (toIntroductionAnimator) {
        toIntroductionAnimator->SetEnabled(true);
    }
}

void TitleAnimationController::PlayToIntroductionAnimation(
    std::function<void()> onFinishedAnimation) {
    // With no lead-in to play, the callback runs at once within this call, so the scene change
    // waiting on it is not lost.
    if (!toIntroductionAnimation) {
        if (onFinishedAnimation) {
            onFinishedAnimation();
        }
        return;
    }
    StartTask(toIntroductionAnimation->Play(std::move(onFinishedAnimation)));
}

}  // namespace Zavel::Scenes::Title
