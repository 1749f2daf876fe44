/*
 * Runs a star's gauge from the progress before a play to the progress after it.
 * PlayGaugeUpAnimation switches the run on and then waits frame by frame, while OnUpdate moves the
 * fill and reports it through the callback. Both a reached target and a skip end in FinishGaugeUp,
 * which switches the run off and so lets the waiting task go on.
 */
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeStar.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {
namespace {

// Clamped at the top: 45 gives 0.45, while 100 and 250 both give 1.
float fillOf(int percentage) {
    return std::min(static_cast<float>(percentage) / 100.0f, 1.0f);
}

}  // namespace

void UITotalChallengeStar::Init(int starIndex, bool isStageClear, bool isCleard, int from, int to,
                                GaugeUpCallback gaugeCallback,
                                std::function<void(int)> clickCallback) {
    UIChallengeStar::Init(starIndex, isStageClear, isCleard, std::move(clickCallback));
    fromPercentage = from;
    toPercentage = to;
    isGaugeUpAnimation = false;
    setFill(fillOf(from));
    toGaugefillAmount = fillOf(to);
    gaugeUpCallback = std::move(gaugeCallback);
    if (starGauge) {
        starGauge->Owner().SetActive(!isCleard);
    }
}

void UITotalChallengeStar::InitBoost(int to) {
    toPercentage = to;
    toGaugefillAmount = fillOf(to);
}

void UITotalChallengeStar::setFill(float value) {
    if (starGauge) {
        starGauge->SetFillAmount(value);
    }
}

float UITotalChallengeStar::fill() const {
    // Without a gauge the target counts as the fill, so the first update of a run finishes it.
    return starGauge ? starGauge->FillAmount() : toGaugefillAmount;
}

engine::Task UITotalChallengeStar::PlayGaugeUpAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    isSkipAnimation = false;
    // Compares percentages, not fills: 120 to 150 still starts a run, which its first update ends
    // at fill 1.
    if (toPercentage == fromPercentage) {
        co_return;
    }
    isGaugeUpAnimation = true;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    while (isGaugeUpAnimation) {
        if (isSkipAnimation) {
            FinishGaugeUp();
            break;
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UITotalChallengeStar::OnUpdate() {
    if (!isGaugeUpAnimation) {
        return;
    }
    // The speed is constant: going from 0.2 to 0.7 at 0.5 seconds per full gauge takes about 0.25
    // seconds.
    const float next = fill() + static_cast<float>(engine::Time::DeltaTime()) / TimeToFillUp;
    setFill(next);
    // A target below the fill ends the run here too, at the target.
    if (next >= toGaugefillAmount) {
        FinishGaugeUp();
    } else if (gaugeUpCallback) {
        gaugeUpCallback(Index(), next);
    }
}

void UITotalChallengeStar::FinishGaugeUp() {
    isGaugeUpAnimation = false;
    setFill(toGaugefillAmount);
    // With both percentages equal, a repeated play returns at once until InitBoost sets another
    // target.
    fromPercentage = toPercentage;
    if (gaugeUpCallback) {
        gaugeUpCallback(Index(), toGaugefillAmount);
    }
}

void UITotalChallengeStar::HideGauge() {
    if (starGauge) {
        starGauge->Owner().SetActive(false);
    }
}

engine::Task UITotalChallengeStar::PlayClearAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    HideGauge();
    co_await UIChallengeStar::PlayClearAnimation(animationChecker);
}

void UITotalChallengeStar::OnCloned(const engine::CloneMap& map) {
    UIChallengeStar::OnCloned(map);
    starGauge = map.Remap(starGauge);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
