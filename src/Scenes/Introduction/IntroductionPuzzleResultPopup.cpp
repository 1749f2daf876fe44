/*
 * Create instantiates the template, and initWith fills in the texts, score and button actions,
 * then starts waitForReady. That task shows the popup inside a wrapper, counts the score up and
 * only then plays the result clip. The wrapper, popupImpl, is a separate object that both the OK
 * action and OnDestroy take down.
 */
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"

#include <algorithm>

#include "Common/Sounds/SoundManager.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Introduction {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

IntroductionPuzzleResultPopup* IntroductionPuzzleResultPopup::Create(
    const IntroductionData& data, std::function<void()> onOk, std::function<void()> onRetry) {
    auto* popup = engine::Runtime::Current().Templates().Instantiate<IntroductionPuzzleResultPopup>(
        TemplatePath);
    popup->initWith(data, std::move(onOk), std::move(onRetry));
    return popup;
}

// With a target of 1000, a play of 800 is shown as 1000 and a play of 1200 as 1200.
void IntroductionPuzzleResultPopup::initWith(const IntroductionData& data,
                                             std::function<void()> onOk,
                                             std::function<void()> onRetry) {
    initChecker = {};
    // A play below the target still shows the target.
    score->Init(0, std::max(data.puzzleResultScore, data.clearScore));
    areaNameText->SetText(data.areaNameText);
    tutorialText->SetText(data.tutorialDescText);
    retryButton->SetOnClickAction([onRetry = std::move(onRetry)] {
        if (onRetry) {
            onRetry();
        }
    });
    // The actions hold a Ref instead of a bare this, so they can test whether the popup still
    // exists. OK also tests popupImpl, which stays null until waitForReady has made the wrapper.
    engine::Ref<IntroductionPuzzleResultPopup> self(this);
    okButton->SetOnClickAction([self, onOk = std::move(onOk)] {
        if (self && self->popupImpl) {
            engine::SceneObject::Destroy(&self->popupImpl->Owner());
        }
        if (onOk) {
            onOk();
        }
    });
    skipArea->SetClickAction([self](const auto&) {
        if (self) {
            self->score->SkipAnimation();
        }
    });
    StartTask(waitForReady());
}

engine::Task IntroductionPuzzleResultPopup::waitForReady() {
    co_await engine::WaitUntil([this] { return initChecker.IsFinish(); });
    Owner().SetActive(true);
    popupImpl = Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), true);
    SoundManager* sound = SoundManager::Instance();
    if (sound) {
        sound->PlayBgm(InBuildSoundCueName::zvl_bgm_introduction_result_positive);
    }
    // The skip area is active only around the count. Whether the count runs out or a tap ends it,
    // the clip and the clear sound follow.
    skipArea->Owner().SetActive(true);
    co_await score->PlayCountUpAnimation(nullptr);
    skipArea->Owner().SetActive(false);
    resultPlayer->Play("Default");
    if (sound) {
        sound->PlaySe(InBuildSoundCueName::zvl_se_introduction_submission_clear);
    }
}

// Destroying the popup alone would leave its wrapper behind. The check covers a popup destroyed
// before the wrapper was made.
void IntroductionPuzzleResultPopup::OnDestroy() {
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    }
}

// After cloning, the fields still refer to the template's views. Each new template field needs a
// line here, or the copy would change the template instead of itself. popupImpl needs none, as it
// is made later.
void IntroductionPuzzleResultPopup::OnCloned(const engine::CloneMap& map) {
    score = map.Remap(score);
    areaNameText = map.Remap(areaNameText);
    tutorialText = map.Remap(tutorialText);
    retryButton = map.Remap(retryButton);
    okButton = map.Remap(okButton);
    resultPlayer = map.Remap(resultPlayer);
    skipArea = map.Remap(skipArea);
}

}  // namespace Zavel::Scenes::Introduction
