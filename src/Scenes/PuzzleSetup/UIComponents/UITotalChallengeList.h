#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeList.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The star row of a cumulative stage: each star also shows how far the player's running
// total has come, and the total itself is shown.
class UITotalChallengeList : public UIChallengeList {
public:
    // Throws std::runtime_error when the stars and the star progress differ in number.
    void Init(const Zavel::Common::Network::Http::Protocol::Data::StageData& stageData,
              const std::vector<UIChallengeText::StageChallengeData>& challengeList);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userCurrentValueText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
