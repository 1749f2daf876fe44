/*
 * Shows the text under the stars: one description per challenge for a cleared stage, or a failure
 * message otherwise. Init creates the descriptions hidden, and ViewChangeText turns on the one
 * whose index is chosen. The two animation tasks add the slide around that switch and hold one
 * load on the caller's counter while they run. Descriptions, icons and stars are matched by index,
 * so the challenge list must be in the row's star order.
 */
#include "Scenes/PuzzleResult/UIComponents/UIChallengeText.h"

#include "Scenes/Common/PuzzleChallenge/ChallengeDescriptionRow.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;

void UIChallengeText::Init(bool isStageClear,
                           const std::vector<StageChallengeData>& challengeList) {
    if (isStageClear) {
        viewStageClearLayout(challengeList);
    } else {
        viewStageFaildLayout();
    }
}

void UIChallengeText::viewStageClearLayout(const std::vector<StageChallengeData>& challengeList) {
    if (notStageClearImage) {
        notStageClearImage->Owner().SetActive(false);
    }
    for (std::size_t i = 0; i < challengeList.size(); ++i) {
        engine::SceneObject* description = PuzzleChallengeDescriptionFactory::Create(
            challengeList[i], PuzzleChallengeDescriptionFactory::ViewType::PuzzleResultSub);
        description->SetParent(challengeTextRoot.Get(), false);
        Zavel::Scenes::Common::PuzzleChallenge::ArrangeDescriptionRow(*description);
        // There may be fewer icons than challenges; a description beyond the last icon is shown
        // without one.
        if (i < challengeDescriptionStar.size() && challengeDescriptionStar[i]) {
            engine::SceneObject& star = challengeDescriptionStar[i]->Owner();
            star.SetActive(true);
            // The icon moves into the row, so it is shown and hidden together with its
            // description. First place among the children puts it ahead of the text.
            star.SetParent(description, true);
            star.SetSiblingIndex(0);
        }
        description->SetActive(false);
        // Must come before SetTextColor, which looks the description up in this list.
        challengeDescriptionObjList.push_back(description);
        SetTextColor(static_cast<int>(i), challengeList[i].isCleard);
    }
}

// Creates no descriptions, so a later ViewChangeText finds an empty list and changes nothing.
void UIChallengeText::viewStageFaildLayout() {
    if (notStageClearImage) {
        notStageClearImage->SetTextFromMessageMasterId("G_puzzleResult_failure_message");
        notStageClearImage->Owner().SetActive(true);
    }
    for (auto& star : challengeDescriptionStar) {
        if (star) {
            star->Owner().SetActive(false);
        }
    }
}

void UIChallengeText::ViewChangeText(int selectIndex) {
    for (std::size_t i = 0; i < challengeDescriptionObjList.size(); ++i) {
        if (challengeDescriptionObjList[i]) {
            // Turns one description on and the others off in a single pass. An index that matches
            // none, such as 3 with three descriptions, hides them all.
            challengeDescriptionObjList[i]->SetActive(static_cast<int>(i) == selectIndex);
        }
    }
}

void UIChallengeText::SetTextColor(int index, bool isClear) {
    const engine::Color colour = isClear ? ClearedChallengeColor : NotClearedChallengeColor;
    // Descriptions and icons are checked separately because the two lists can differ in length.
    if (index >= 0 && index < static_cast<int>(challengeDescriptionObjList.size()) &&
        challengeDescriptionObjList[index]) {
        // The argument true includes inactive children, which matters because most descriptions
        // are hidden when they are coloured.
        for (engine::Text* text :
             challengeDescriptionObjList[index]->GetComponentsInChildren<engine::Text>(true)) {
            text->SetColor(colour);
        }
    }
    if (index >= 0 && index < static_cast<int>(challengeDescriptionStar.size()) &&
        challengeDescriptionStar[index]) {
        challengeDescriptionStar[index]->SetColor(colour);
    }
}

engine::Task UIChallengeText::ChangeTextAnimation(int index, LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    if (animationPlayer) {
        animationPlayer->Play("SlideIn");
        // The old description stays until the slide is really playing, so the new text does not
        // appear in place ahead of it. A skip ends this wait as well.
        while (!isSkipAnimation && !animationPlayer->IsPlay()) {
            co_await engine::NextFrame();
        }
    }
    ViewChangeText(index);
    while (IsPlaying()) {
        // Jumping to the end of the clip, instead of leaving the loop, lets the slide settle in
        // its final pose.
        if (isSkipAnimation) {
            animationPlayer->SetTime(animationPlayer->GetTotalTime());
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

engine::Task UIChallengeText::PlayBoostAnimationWithColor(int index,
                                                          LoadChecker* animationChecker) {
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    // The colour is set before the description is shown, so it slides in already yellow.
    SetTextColor(index, true);
    ViewChangeText(index);
    if (animationPlayer) {
        animationPlayer->Play("SlideIn");
    }
    // The loop does not look at isSkipAnimation, so the counter is held for the full length of the
    // slide.
    while (IsPlaying()) {
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIChallengeText::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    challengeTextRoot = map.Remap(challengeTextRoot);
    animationPlayer = map.Remap(animationPlayer);
    notStageClearImage = map.Remap(notStageClearImage);
    for (auto& star : challengeDescriptionStar) {
        star = map.Remap(star);
    }
    // The clone makes its own descriptions in Init; keeping these would let it switch those of the
    // source object.
    challengeDescriptionObjList.clear();
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
