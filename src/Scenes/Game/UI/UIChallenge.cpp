/*
 * Shows the progress of up to three star challenges as won stars and one shared gauge, and passes
 * taps on the stars or the base to one action. SetProgress walks the missions in order and stops
 * at the first unmet one, so the list must run from the first star to the last.
 */
#include "Scenes/Game/UI/UIChallenge.h"

#include <algorithm>
#include <string>

#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

using Zavel::Common::UIComponents::UIButton;

void UIChallenge::init(const GameParam& gameParam) {
    for (int n = 1; n <= StarCount; ++n) {
        const std::string star = "Star" + std::to_string(n);
        toPauseButtonList.emplace_back(part<UIButton>(star));
        starNotArray[n - 1] = part<engine::Image>(star + "/Frame");
        starGetArray[n - 1] = part<engine::Image>(star + "/OthGameHeaderStar02");
        if (engine::Image* won = starGetArray[n - 1].Get()) {
            won->Owner().SetActive(false);
        }
    }
    gaugeBase = part<engine::Image>("Base/PanGameHeaderChallengeBase01");
    gauge = part<engine::Image>("Gauge/PanGameHeaderChallengeGauge01");
    // The base object carries both the picture and the fourth button.
    toPauseButtonList.emplace_back(part<UIButton>("Base/PanGameHeaderChallengeBase01"));
    if (auto* line = part<engine::Image>("Base/PanGameHeaderChallengeLine01")) {
        line->SetColor(charaMainColor);
    }
    const GameParam::EMode mode = gameParam.GameMode();
    if (mode == GameParam::EMode::Multi || mode == GameParam::EMode::CharaPuzzle ||
        mode == GameParam::EMode::Introduction) {
        // The parts are still looked up in these modes, so the widget is off but can count as
        // usable.
        setEnableUI(false);
    }
}

void UIChallenge::SetProgress(const std::vector<std::shared_ptr<GameMission>>& subMissionArray) {
    // Stays full when the loop meets no unmet challenge.
    gauge->SetFillAmount(1);
    std::int64_t previousNorm = 0;
    std::int64_t best = 0;
    const std::size_t count = std::min<std::size_t>(subMissionArray.size(), StarCount);
    for (std::size_t i = 0; i < count; ++i) {
        const GameMission* mission = subMissionArray[i].get();
        if (!mission) {
            break;
        }
        starGetArray[i]->Owner().SetActive(mission->IsVisibleSuccess());
        // Progress is carried forward as the highest seen so far, so a later mission reporting
        // less does not pull the gauge back.
        best = std::max(best, mission->VisibleProgress());
        if (!mission->IsVisibleSuccess()) {
            const std::int64_t span = mission->Norm() - previousNorm;
            // A norm no higher than the one before leaves nothing to fill towards.
            const float within =
                span <= 0 ? 0.0f
                          : static_cast<float>(best - previousNorm) / static_cast<float>(span);
            // With norms 100 and 300, the first met and a best of 200, the second third is half
            // filled: 1/3 + 0.5/3 gives 0.5.
            const float third = static_cast<float>(i) / StarCount;
            gauge->SetFillAmount(std::clamp(third + within / StarCount, 0.0f, 1.0f));
            return;
        }
        previousNorm = mission->Norm();
    }
}

void UIChallenge::SetInteractable(bool interactable) {
    for (auto& button : toPauseButtonList) {
        button->SetInteractable(interactable);
    }
}

void UIChallenge::SetButtonAction(const std::function<void()>& action) {
    for (auto& button : toPauseButtonList) {
        button->SetOnClickAction(action);
    }
}

void UIChallenge::SetPause(bool value) {
    UIBase::SetPause(value);
    // Resuming makes all four buttons tappable again, whatever SetInteractable was last given.
    SetInteractable(!value);
}

}  // namespace Zavel::Scenes::Game::UI
