/*
 * Builds a description row for each challenge up front, then switches between them by toggling
 * which one is active. Init appends the rows in challenge order, which is what lets ViewChangeText
 * compare a plain index with a row's position. The slide-in clip is separate: changing the text
 * does not start it.
 */
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeText.h"

#include "Scenes/Common/PuzzleChallenge/ChallengeDescriptionRow.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;

void UIChallengeText::Init(const std::vector<StageChallengeData>& challengeList) {
    for (std::size_t i = 0; i < challengeList.size(); ++i) {
        const StageChallengeData& challenge = challengeList[i];
        engine::SceneObject* description = PuzzleChallengeDescriptionFactory::Create(
            challenge, PuzzleChallengeDescriptionFactory::ViewType::PuzzleSetupSub);
        description->SetParent(challengeTextRoot.Get(), false);
        Zavel::Scenes::Common::PuzzleChallenge::ArrangeDescriptionRow(*description);
        // The text and its star icon take the same colour, so the row reads as cleared or open as
        // a whole.
        const engine::Color colour =
            challenge.isCleard ? clearedChallengeColor : notClearedChallengeColor;
        for (engine::Text* text : description->GetComponentsInChildren<engine::Text>(true)) {
            text->SetColor(colour);
        }
        if (i < challengeDescriptionStar.size() && challengeDescriptionStar[i]) {
            engine::Image& star = *challengeDescriptionStar[i];
            star.SetColor(colour);
            star.Owner().SetParent(description, true);
            // First among the siblings, so the icon comes ahead of the row's own children.
            star.Owner().SetSiblingIndex(0);
        }
        challengeDescriptionObjList.push_back(description);
    }
}

void UIChallengeText::ViewChangeText(int selectIndex) {
    for (std::size_t i = 0; i < challengeDescriptionObjList.size(); ++i) {
        if (challengeDescriptionObjList[i]) {
            // With three rows and index 1, only the second stays active; an index outside the list
            // hides them all.
            challengeDescriptionObjList[i]->SetActive(static_cast<int>(i) == selectIndex);
        }
    }
}

void UIChallengeText::PlaySlideInAnimation() {
    if (animationPlayer) {
        animationPlayer->Play("SlideIn");
    }
}

void UIChallengeText::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    challengeTextRoot = map.Remap(challengeTextRoot);
    animationPlayer = map.Remap(animationPlayer);
    for (auto& star : challengeDescriptionStar) {
        star = map.Remap(star);
    }
    // Emptied instead of remapped, so a clone has to run Init itself before ViewChangeText has
    // rows to show.
    challengeDescriptionObjList.clear();
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
