/*
 * Shows up to three star challenges in two layouts, one for a met clear condition and one for an
 * unmet one. Bind finds the parts, Init writes the descriptions into both layouts, and
 * SetMissionPrograss then picks a layout and updates its stars and counts. Challenges and missions
 * are matched to the items by index, so both lists need the same order.
 */
#include "Scenes/Game/UI/Pause/StageChallengeView.h"

#include <algorithm>
#include <string>

#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/UI/ChallengeDescription.h"
#include "engine/text/number_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Game::UI::Pause {

void UIStageChallengeItem::Bind(const PartFinder& finder) {
    // The empty path stands for the item's own object, which Hide switches off.
    root = finder.find("");
    imageStar = finder.Part<engine::Image>("StarIcon/Star");
    textScore = finder.Part<Zavel::Common::UIComponents::UIText::UIText>("ScoreText");
    missionRoot = finder.find("ChallengeText");
    if (engine::SceneObject* o = missionRoot.Get()) {
        if (auto* text = o->GetComponent<engine::Text>()) {
            // The object's own text is turned off so that it does not show together with the
            // description that Init places there.
            text->SetEnabled(false);
        }
    }
}

void UIStageChallengeItem::Init(const StageChallengeData& stageChallengeData) {
    // Left edge, vertical middle, so that descriptions of any length line up.
    PlaceDescription(stageChallengeData, DescriptionKind::Sub, *missionRoot, engine::Vec2{0, 0.5f});
}

void UIStageChallengeItem::SetMissionPrograss(const GameMission& missionData) {
    imageStar->SetEnabled(missionData.IsVisibleSuccess());
    // Progress is capped at the norm: 12 of 10 reads 10/10, while 4 of 10 reads 4/10.
    const std::int64_t shown = std::min(missionData.VisibleProgress(), missionData.Norm());
    textScore->SetText(engine::FormatNumber(shown, "#,0") + "/" +
                       engine::FormatNumber(missionData.Norm(), "#,0"));
}

void UIStageChallengeItem::Hide() {
    root->SetActive(false);
}

void UIStageChallengeView::Bind(const PartFinder& finder) {
    for (int i = 0; i < StarUICount; ++i) {
        // Object names count from 1, the array from 0: item 0 is Challenge/1.
        itemArray[i].Bind(finder.Below("Challenge/" + std::to_string(i + 1)));
    }
}

void UIStageChallengeView::Init(const std::vector<StageChallengeData>& stageChallengeDataArray) {
    for (std::size_t i = 0; i < itemArray.size(); ++i) {
        // With two challenges, items 0 and 1 are filled and item 2 is hidden; a fourth challenge
        // would get no item.
        if (i < stageChallengeDataArray.size()) {
            itemArray[i].Init(stageChallengeDataArray[i]);
        } else {
            itemArray[i].Hide();
        }
    }
}

void UIStageChallengeView::SetMissionPrograss(const GameMissions& missionArray) {
    for (std::size_t i = 0; i < missionArray.size() && i < itemArray.size(); ++i) {
        // An empty mission slot leaves its item as it was and does not shift the missions after
        // it.
        if (missionArray[i]) {
            itemArray[i].SetMissionPrograss(*missionArray[i]);
        }
    }
}

void UIChallengePannel::Bind(const PartFinder& finder) {
    objClear = finder.find("Clear");
    objNotClear = finder.find("NotClear");
    stageChallengeViewClear.Bind(finder.Below("Clear"));
    stageChallengeViewNotClear.Bind(finder.Below("NotClear"));
}

void UIChallengePannel::Init(const std::vector<StageChallengeData>& stageChallengeDataArray) {
    // Both layouts are filled up front because the clear condition can change during play, and
    // SetMissionPrograss only switches between them.
    stageChallengeViewClear.Init(stageChallengeDataArray);
    stageChallengeViewNotClear.Init(stageChallengeDataArray);
}

void UIChallengePannel::SetMissionPrograss(bool isCleard, const GameMissions& missionArray) {
    // Only the layout being shown gets the new progress; the other may hold older counts until a
    // call selects it, and that same call refreshes it.
    objClear->SetActive(isCleard);
    objNotClear->SetActive(!isCleard);
    (isCleard ? stageChallengeViewClear : stageChallengeViewNotClear)
        .SetMissionPrograss(missionArray);
}

}  // namespace Zavel::Scenes::Game::UI::Pause
