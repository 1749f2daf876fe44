/*
 * Builds the two challenge rows in code: it creates the child objects, adds the components and
 * fills in the template references that the row classes later use. Both builders make three stars
 * with buildStar and then share buildTextAndBonus; the cumulative row adds a gauge per star, a
 * value text and a boost button. No stage data is set here, so a row shows real content once its
 * Init has run.
 */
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
constexpr engine::Color kGauge{0.35f, 0.8f, 1.0f, 1};
// Sets both the number of stars in a row and the number of description icons, which are paired by
// index.
constexpr int kStars = 3;

AnimationPlayer* slideIn(engine::SceneObject& object) {
    auto* animation = object.AddComponent<AnimationPlayer>();
    // Auto play is off so that the slide starts when the step asks for it. UIChallengeText plays
    // its clip by the name "SlideIn", so the name given here must match.
    animation->SetAutoPlay(false);
    animation->AddClip("SlideIn", StageResultClip("ResultChallengeTextSlideIn"));
    return animation;
}

template <class Star>
Star* buildStar(engine::SceneObject& row, int index) {
    // Centres the row on the middle star: index 0 gives x = -110, index 1 gives 0 and index 2
    // gives 110.
    auto& slot = *Parts::Child(row, "ChallengeStar", {(index - 1) * 110.0f, 40}, {72, 72});
    Star* made = slot.AddComponent<Star>();
    // The common references are filled in through the base type, while the exact type is returned
    // so that the cumulative row can attach its gauge.
    UIChallengeStar* star = made;
    star->clearedStar = Parts::PlainSprite(kLit);
    star->notClearedStar = Parts::PlainSprite(kDark);
    star->starImage = Parts::Panel(slot, "Star", {0, 0}, {64, 64}, engine::Color::White());
    // Dark is the starting state; Init picks the sprite again from the challenge's result.
    star->starImage->SetSprite(star->notClearedStar);
    star->button = star->starImage->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    star->button->SetTargetGraphic(star->starImage.Get());
    // The effect needs an object of its own, because UIChallengeStar switches the player's owner
    // on and off. On the slot itself, that would hide the star as well.
    auto& effect = *Parts::Child(slot, "ClearEffect", {0, 0}, {72, 72});
    // The flash covers the whole star, so it must not take raycasts, or it would catch the taps
    // meant for the button beneath.
    Parts::Panel(effect, "Flash", {0, 0}, {72, 72}, kFlash)->SetRaycastTarget(false);
    auto* animation = effect.AddComponent<AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->SetDefaultClip(StageResultClip("ResultStarClear"));
    star->animationPlayer = animation;
    return made;
}

// The description area and the bonus label, shared by both rows.
template <class List>
void buildTextAndBonus(engine::SceneObject& root, List& list) {
    auto& textObject = *Parts::Child(root, "ChallengeText", {0, -40}, {580, 44});
    textObject.AddComponent<engine::CanvasGroup>();
    auto* text = textObject.AddComponent<UIChallengeText>();
    text->challengeTextRoot = Parts::Child(textObject, "Root", {0, 0}, {580, 44});
    for (int i = 0; i < kStars; ++i) {
        // The icons wait under the text object until viewStageClearLayout moves each one into its
        // description row.
        text->challengeDescriptionStar.push_back(
            Parts::Panel(textObject, "DescriptionStar", {0, 0}, {24, 24}, engine::Color::White()));
    }
    // Occupies the same area as the description root; UIChallengeText shows the message for a
    // failed stage and hides it for a cleared one.
    text->notStageClearImage = Parts::Text(textObject, "NotStageClear", {0, 0}, {580, 44}, 22);
    text->animationPlayer = slideIn(textObject);
    list.challengeText = text;

    auto& bonusObject = *Parts::Child(root, "ChallengeBonus", {230, 40}, {120, 36});
    auto* bonus = bonusObject.AddComponent<UIBonusText>();
    bonus->bonusPercentText = Parts::Text(bonusObject, "Percent", {0, 0}, {120, 36}, 20);
    // A separate player lets the label slide while the description runs its own animation.
    bonus->animationPlayer = slideIn(bonusObject);
    list.challengeBonus = bonus;
}

}  // namespace

UIChallengeList* BuildResultChallengeList(engine::SceneObject& parent, engine::Vec2 position) {
    auto& root = *Parts::Child(parent, "ChallengeList", position, {600, 170});
    auto* list = root.AddComponent<UIChallengeList>();
    for (int i = 0; i < kStars; ++i) {
        // The position in this list becomes the star's index, which also selects its description
        // and its sound, so the stars are added from left to right.
        list->challengeStarList.push_back(buildStar<UIChallengeStar>(root, i));
    }
    buildTextAndBonus(root, *list);
    return list;
}

UITotalChallengeList* BuildResultTotalChallengeList(engine::SceneObject& parent,
                                                    engine::Vec2 position) {
    auto& root = *Parts::Child(parent, "TotalChallengeList", position, {600, 220});
    auto* list = root.AddComponent<UITotalChallengeList>();
    for (int i = 0; i < kStars; ++i) {
        auto* star = buildStar<UITotalChallengeStar>(root, i);
        // Under the star, filling left to right.
        Parts::Panel(star->Owner(), "GaugeBack", {0, -46}, {80, 10}, kDark)
            ->SetRaycastTarget(false);
        // The gauge has the same place and size as the track made just before it, so the track
        // shows wherever the gauge is not filled.
        auto* gauge = Parts::Panel(star->Owner(), "StarGauge", {0, -46}, {80, 10}, kGauge);
        gauge->SetType(engine::Image::Type::Filled);
        gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
        gauge->SetRaycastTarget(false);
        star->starGauge = gauge;
        list->challengeStarList.push_back(star);
    }
    buildTextAndBonus(root, *list);
    auto& value = *Parts::Child(root, "UserCurrentValue", {0, 90}, {300, 36});
    auto* valueText = value.AddComponent<UITotalChallengeValueText>();
    valueText->currentValueText = Parts::Text(value, "CurrentValueText", {0, 0}, {300, 36}, 24);
    list->userCurrentValueText = valueText;
    list->boostButton =
        Parts::Button(root, "BoostButton", {230, -90}, {140, 48}, Parts::OkColor, "ブースト");
    return list;
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
