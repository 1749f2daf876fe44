#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleResult/StageResultClips.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText;

constexpr engine::Color kLit{0.98f, 0.82f, 0.18f, 1};
constexpr engine::Color kDark{0.3f, 0.3f, 0.38f, 1};
constexpr engine::Color kFlash{1, 1, 0.85f, 1};
constexpr int kStars = 3;

AnimationPlayer* slideIn(engine::SceneObject& object) {
    auto* animation = object.AddComponent<AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->AddClip("SlideIn", StageResultClip("ResultChallengeTextSlideIn"));
    return animation;
}

UIChallengeStar* buildStar(engine::SceneObject& row, int index) {
    auto& slot = *Parts::Child(row, "ChallengeStar", {(index - 1) * 110.0f, 40}, {72, 72});
    auto* star = slot.AddComponent<UIChallengeStar>();
    star->clearedStar = Parts::PlainSprite(kLit);
    star->notClearedStar = Parts::PlainSprite(kDark);
    star->starImage = Parts::Panel(slot, "Star", {0, 0}, {64, 64}, engine::Color::White());
    star->starImage->SetSprite(star->notClearedStar);
    star->button = star->starImage->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    star->button->SetTargetGraphic(star->starImage.Get());
    auto& effect = *Parts::Child(slot, "ClearEffect", {0, 0}, {72, 72});
    Parts::Panel(effect, "Flash", {0, 0}, {72, 72}, kFlash)->SetRaycastTarget(false);
    auto* animation = effect.AddComponent<AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->SetDefaultClip(StageResultClip("ResultStarClear"));
    star->animationPlayer = animation;
    return star;
}

}  // namespace

UIChallengeList* BuildResultChallengeList(engine::SceneObject& parent, engine::Vec2 position) {
    auto& root = *Parts::Child(parent, "ChallengeList", position, {600, 170});
    auto* list = root.AddComponent<UIChallengeList>();
    for (int i = 0; i < kStars; ++i) {
        list->challengeStarList.push_back(buildStar(root, i));
    }
    auto& textObject = *Parts::Child(root, "ChallengeText", {0, -40}, {580, 44});
    textObject.AddComponent<engine::CanvasGroup>();
    auto* text = textObject.AddComponent<UIChallengeText>();
    text->challengeTextRoot = Parts::Child(textObject, "Root", {0, 0}, {580, 44});
    for (int i = 0; i < kStars; ++i) {
        text->challengeDescriptionStar.push_back(
            Parts::Panel(textObject, "DescriptionStar", {0, 0}, {24, 24}, engine::Color::White()));
    }
    text->notStageClearImage = Parts::Text(textObject, "NotStageClear", {0, 0}, {580, 44}, 22);
    text->animationPlayer = slideIn(textObject);
    list->challengeText = text;

    auto& bonusObject = *Parts::Child(root, "ChallengeBonus", {230, 40}, {120, 36});
    auto* bonus = bonusObject.AddComponent<UIBonusText>();
    bonus->bonusPercentText = Parts::Text(bonusObject, "Percent", {0, 0}, {120, 36}, 20);
    bonus->animationPlayer = slideIn(bonusObject);
    list->challengeBonus = bonus;
    return list;
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
