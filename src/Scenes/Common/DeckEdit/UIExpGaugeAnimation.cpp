/*
 * Advances an experience gauge frame by frame from a start level and fill to a result level and
 * fill. StartGaugeAnimation records the target and starts the looping sound, OnUpdate moves the
 * fill and counts levels, and finish or SkipAnimation settles the gauge on the end fill.
 * isNeedAnimation gates the updates, and the loop's index is kept so that each way out can stop
 * it.
 */
#include "Scenes/Common/DeckEdit/UIExpGaugeAnimation.h"

#include <algorithm>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Common::DeckEdit {

namespace {

using Zavel::Common::Sounds::SoundManager;

}  // namespace

void UIExpGaugeAnimation::StartGaugeAnimation(
    const Zavel::Scenes::DeckEdit::ExpGainData& levelUpInfo,
    std::function<void()> onAnimationFinish) {
    this->onAnimationFinish = std::move(onAnimationFinish);
    gauge->SetFillAmount(
        std::clamp(levelUpInfo.StartExpGaugeData.ProgressPercentageDecimal, 0.f, 1.f));
    levelCounter = levelUpInfo.StartExpGaugeData.Level;
    endLevel = levelUpInfo.ResultExpGaugeData.Level;
    endPercentage = std::clamp(levelUpInfo.ResultExpGaugeData.ProgressPercentageDecimal, 0.f, 1.f);
    isMaxResult = levelUpInfo.ResultExpGaugeData.GetLevelDataState().IsMax();
    isNeedAnimation = true;
    // A restart while running must stop the old loop first, since its index is about to be
    // overwritten.
    stopLoopSound();
    if (SoundManager* sound = SoundManager::Instance()) {
        loopSEIndex =
            sound->PlayLoopSE(Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_gaugeup);
    }
}

void UIExpGaugeAnimation::OnUpdate() {
    if (!isNeedAnimation) {
        return;
    }
    // Speed is constant per gauge, not per animation. From level 3 at 0.4 to level 5 at 0.25 the
    // fill covers 0.6, then 1, then 0.25, or 1.85 times timeToFillUp. The cap at 1 drops any
    // overshoot at a level change.
    float fill = std::min(
        1.f, gauge->FillAmount() + static_cast<float>(engine::Time::DeltaTime()) / timeToFillUp);
    gauge->SetFillAmount(fill);
    // Reaching or passing the end level ends it: a result below the start would never come
    // round to it.
    if (levelCounter >= endLevel && fill >= endPercentage) {
        finish();
        return;
    }
    if (fill >= 1 && levelCounter < endLevel) {
        ++levelCounter;
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySe(Zavel::Common::Sounds::SoundCueName::zvl_se_menu_lv_up);
        }
        // At the maximum level there is no further progress to show, so the run ends here instead
        // of emptying the gauge and filling it again.
        if (isMaxResult && levelCounter == endLevel) {
            finish();
            return;
        }
        gauge->SetFillAmount(0);
    }
}

void UIExpGaugeAnimation::finish() {
    stopLoopSound();
    isNeedAnimation = false;
    gauge->SetFillAmount(endPercentage);
    // The callback is moved to a local before it runs, so it may call StartGaugeAnimation and
    // store a new one without destroying the function being executed.
    if (auto done = std::move(onAnimationFinish)) {
        done();
    }
}

void UIExpGaugeAnimation::SkipAnimation() {
    stopLoopSound();
    isNeedAnimation = false;
    onAnimationFinish = nullptr;
    gauge->SetFillAmount(endPercentage);
}

// An index of -1 means no loop is playing, which makes repeated calls harmless.
void UIExpGaugeAnimation::stopLoopSound() {
    if (loopSEIndex < 0) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopLoopSE(loopSEIndex);
    }
    loopSEIndex = -1;
}

// The loop must not outlive its gauge (a popup closed mid-fill).
void UIExpGaugeAnimation::OnDestroy() {
    stopLoopSound();
}

}  // namespace Zavel::Scenes::Common::DeckEdit
