#pragma once

#include <vector>

#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeStar.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The result's star challenges of an ordinary stage. In the challenge step every star this
// play cleared lights up in turn with its description; afterwards a tap on a star shows its
// description.
class UIChallengeList : public engine::Component {
public:
    using StageChallengeData = UIChallengeText::StageChallengeData;

    // `challengeDataList` is the stage's whole challenge list; only its star challenges show.
    void Init(bool isStageClear, const std::vector<StageChallengeData>& challengeDataList,
              int challengeBonusRate);
    // Holds one load on the checker for the whole step.
    engine::Task PlayChallengeClearAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }
    int SelectStarIndex() const { return selectStarIndex; }

    // Template.
    std::vector<engine::Ref<UIChallengeStar>> challengeStarList;
    engine::Ref<UIChallengeText> challengeText;
    engine::Ref<Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText> challengeBonus;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void clickChallengeStarCallback(int clickIndex);

    std::vector<StageChallengeData> challengeDataList;
    int selectStarIndex = 0;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
