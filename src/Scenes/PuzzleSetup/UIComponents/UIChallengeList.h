#pragma once

#include <vector>

#include "Scenes/PuzzleSetup/UIComponents/UIChallengeStar.h"
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The setup's row of challenge stars. Left alone it previews the challenges in turn, each
// star jumping while its description shows; a tap holds the tapped star until the player has
// left the row alone for a while.
class UIChallengeList : public engine::Component {
public:
    static constexpr int MaxAutoAnimationCount = 3;
    static constexpr float ReStartAutoAnimationInterval = 10;

    void Init(const std::vector<UIChallengeText::StageChallengeData>& challengeList);

    int SelectStarIndex() const { return selectStarIndex; }
    bool IsPreviewChallenge() const { return isPreviewChallenge; }

    // Template.
    std::vector<engine::Ref<UIChallengeStar>> challengeStarList;
    engine::Ref<UIChallengeText> challengeText;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void clickChallengeStarCallback(int clickIndex);
    void showSelectedText();
    UIChallengeStar* selectedStar() const;

    bool isPreviewChallenge = false;
    int previewAnimationCount = 0;
    float previewStartTimer = 0;
    int selectStarIndex = 0;
    bool isFinishInit = false;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
