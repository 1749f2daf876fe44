/*
 * Extends the star row with running-total progress. Init sets up the plain row first, then
 * computes progress from the stage data and writes the total and the gauges, matching stars to
 * entries by position.
 */
#include "Scenes/PuzzleSetup/UIComponents/UITotalChallengeList.h"

#include <algorithm>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;

void UITotalChallengeList::Init(
    const Zavel::Common::Network::Http::Protocol::Data::StageData& stageData,
    const std::vector<UIChallengeText::StageChallengeData>& challengeList) {
    UIChallengeList::Init(challengeList);
    const auto progress = PuzzleChallengeCalculator::CalculateProgressData(stageData, nullptr);
    const auto& entries = progress.starChallengeDataList;
    // The total comes from the last entry; with no entries the text keeps what it had.
    if (!entries.empty()) {
        userCurrentValueText->SetText(engine::FormatNumber(entries.back().NowValue, "#,0"));
    }
    // A count that differs from the row's stars fills the stars both have.
    if (challengeStarList.size() != entries.size()) {
        Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault(
            "スターチャレンジのデータ数が違う");
    }
    // The smaller count bounds the loop: 3 entries and 2 stars fill indexes 0 and 1, so neither
    // list is read past its end.
    for (std::size_t i = 0; i < std::min(entries.size(), challengeStarList.size()); ++i) {
        challengeStarList[i]->SetStarGauge(entries[i]);
    }
}

void UITotalChallengeList::OnCloned(const engine::CloneMap& map) {
    UIChallengeList::OnCloned(map);
    userCurrentValueText = map.Remap(userCurrentValueText);
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
