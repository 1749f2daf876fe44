#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PuzzleFinishChallengeBoostData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeText.h"
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeStar.h"
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeValueText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The result's star challenges of a cumulative stage. In the challenge step each star's
// gauge fills from the sum before this play to the sum after it while a counter rises with
// it, and the stars this play reached light up. A boost bought in the boost dialog runs the
// same step again with the boosted sums and ends with an OK dialog.
class UITotalChallengeList : public engine::Component {
public:
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
    using StageChallengeData = StageData::StageChallengeData;
    using BoostData = Zavel::Common::Network::Http::Protocol::Data::PuzzleFinishChallengeBoostData;
    using ProgressData =
        Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator::ProgressData;
    using AnimationBlocker = Zavel::Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker;

    // `currentStageData` is the finish answer's stage, `beforeStageData` the stage as it was
    // before the play; `challengeBoostData` is the answer's offer, none when it made none. The
    // blocker takes the taps while a boost runs; it may be null.
    void Init(bool isStageClear, const StageData& currentStageData,
              const StageData& beforeStageData, int challengeBonusRate,
              std::optional<BoostData> challengeBoostData, AnimationBlocker* animationBlocker);
    // The challenge step (`isChallengeBoost` false) or the run after a boost; holds one load
    // on the checker while it runs.
    engine::Task PlayChallengeAnimation(Zavel::Common::Utility::LoadChecker* animationChecker,
                                        bool isChallengeBoost);
    // Shows the boost button when an offer was made; it opens the dialog.
    void TryActiveTotalChallengeBoostButton();
    // `finishCallback` (may be empty) runs after a cancel, or after the boosted run's OK.
    void OpenChallengeBoostDialog(std::function<void()> finishCallback);
    void SkipAnimation() { isSkipAnimation = true; }

    int SelectStarIndex() const { return selectStarIndex; }
    const ProgressData& CurrentProgressData() const { return currentProgressData; }

    // Template.
    std::vector<engine::Ref<UITotalChallengeStar>> challengeStarList;
    engine::Ref<UIChallengeText> challengeText;
    engine::Ref<UITotalChallengeValueText> userCurrentValueText;
    engine::Ref<Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText> challengeBonus;
    engine::Ref<Zavel::Common::UIComponents::UIButton> boostButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void createStarChallengeDataList();
    std::size_t starCount() const;
    void challengeGaugeUpCallback(int index, float fillAmount);
    void clickChallengeStarCallback(int clickIndex);
    void initChallengeBoost(const std::vector<StageChallengeData>& newChallengeDataList);
    void clickBoostCallback(const std::vector<StageChallengeData>& newChallengeDataList,
                            std::function<void()> finishCallback);
    engine::Task playBoostAnimation(std::function<void()> finishCallback);
    void finishBoostAnimation(std::function<void()> closeCallback);

    StageData currentStageData;
    ProgressData currentProgressData;
    std::vector<StageChallengeData> challengeDataList;
    std::optional<BoostData> challengeBoostData;
    engine::Ref<AnimationBlocker> animationBlocker;
    int selectStarIndex = 0;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
