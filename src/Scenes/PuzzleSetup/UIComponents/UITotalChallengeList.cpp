#include "Scenes/PuzzleSetup/UIComponents/UITotalChallengeList.h"

#include <stdexcept>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;

void UITotalChallengeList::Init(
    const Zavel::Common::Network::Http::Protocol::Data::StageData& stageData,
    const std::vector<UIChallengeText::StageChallengeData>& challengeList) {
    UIChallengeList::Init(challengeList);
    const auto progress = PuzzleChallengeCalculator::CalculateProgressData(stageData, nullptr);
    const auto& entries = progress.starChallengeDataList;
    if (!entries.empty()) {
        userCurrentValueText->SetText(engine::FormatNumber(entries.back().NowValue, "#,0"));
    }
    if (challengeStarList.size() != entries.size()) {
        throw std::runtime_error("スターチャレンジのデータ数が違う");
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        challengeStarList[i]->SetStarGauge(entries[i]);
    }
}

void UITotalChallengeList::OnCloned(const engine::CloneMap& map) {
    UIChallengeList::OnCloned(map);
    userCurrentValueText = map.Remap(userCurrentValueText);
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
