#pragma once

#include <functional>

#include "Scenes/PuzzleResult/UIComponents/UIChallengeStar.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// A star of a cumulative stage: besides lighting up, its gauge fills from the progress
// before this play to the progress after it, reporting every step to the list so that the
// list's counter rises with it.
class UITotalChallengeStar : public UIChallengeStar {
public:
    // Seconds an empty gauge takes to fill completely.
    static constexpr float TimeToFillUp = 0.5f;
    // Star index and the gauge's fill now.
    using GaugeUpCallback = std::function<void(int, float)>;

    // Percentages past 100 fill the gauge and stop there. The gauge shows only for a star
    // not cleared before this play.
    void Init(int index, bool isStageClear, bool isCleard, int fromPercentage, int toPercentage,
              GaugeUpCallback gaugeUpCallback, std::function<void(int)> clickCallback);
    // A new target for the next run; the run starts where the last one ended.
    void InitBoost(int toPercentage);
    // Holds one load on the checker while the gauge moves; a gauge without change holds none.
    engine::Task PlayGaugeUpAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    // Ends the run at its target.
    void FinishGaugeUp();
    engine::Task PlayClearAnimation(Zavel::Common::Utility::LoadChecker* animationChecker) override;
    void HideGauge();

    bool IsGaugeUpAnimation() const { return isGaugeUpAnimation; }
    int FromPercentage() const { return fromPercentage; }
    int ToPercentage() const { return toPercentage; }

    // Template: shown filled by its fill amount.
    engine::Ref<engine::Image> starGauge;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setFill(float fill);
    float fill() const;

    bool isGaugeUpAnimation = false;
    int fromPercentage = 0;
    int toPercentage = 0;
    float toGaugefillAmount = 0;
    GaugeUpCallback gaugeUpCallback;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
