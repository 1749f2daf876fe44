/*
 * Builds the stage block in code and wires every part to the component that later fills it.
 * BuildPuzzleSetupStageInfo makes the panel, images and texts, then calls buildStarRow twice, once
 * for each kind of challenge list. That function makes the stars through buildStar and the
 * description text below them. Nothing here depends on a stage: the colours, sprites and label are
 * starting values.
 */
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupStageInfoTemplate.h"

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Animation::AnimationPlayer;

constexpr engine::Color kNormalPanel{0.55f, 0.75f, 0.55f, 1};
constexpr engine::Color kBossPanel{0.7f, 0.35f, 0.4f, 1};
constexpr engine::Color kCleared{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color kOpen{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color kGauge{0.98f, 0.6f, 0.2f, 1};
// Both rows and the description marks use this count. The star offsets in buildStar are centred
// for three, so a change here needs a change there.
constexpr int kStars = 3;

// Adds a player with one clip, stored under the name by which the component will play it. Auto
// play is off, so the clip waits for a call.
AnimationPlayer* player(engine::SceneObject& object, const char* clipName, const char* clip) {
    auto* animation = object.AddComponent<AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->AddClip(clipName, PuzzleSetupClip(clip));
    return animation;
}

UIChallengeStar* buildStar(engine::SceneObject& parent, int index, bool withGauge) {
    // The middle star is at the centre: indexes 0, 1 and 2 give x = -110, 0 and 110. With a width
    // of 72 this leaves 38 units between neighbours.
    auto& slot = *Parts::Child(parent, "ChallengeStar", {(index - 1) * 110.0f, 30}, {72, 72});
    auto* star = slot.AddComponent<UIChallengeStar>();
    star->clearedStar = Parts::PlainSprite(kCleared);
    star->notClearedStar = Parts::PlainSprite(kOpen);
    auto* plate = Parts::Panel(slot, "Button", {0, 0}, {64, 64}, engine::Color::White());
    // The star starts out as not cleared; both sprites are kept on the component for switching.
    plate->SetSprite(star->notClearedStar);
    star->button = plate->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    star->button->SetTargetGraphic(plate);
    star->indexText = Parts::Text(plate->Owner(), "IndexText", {0, 0}, {64, 64}, 28);
    // The number covers the whole button, so it must not catch the taps meant for the plate
    // beneath it.
    star->indexText->SetRaycastTarget(false);
    if (withGauge) {
        auto* gauge = Parts::Panel(slot, "StarGauge", {0, -42}, {64, 10}, kGauge);
        // A filled image shows a part of its width according to its fill amount, which makes it
        // usable as a progress bar.
        gauge->SetType(engine::Image::Type::Filled);
        gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
        gauge->SetRaycastTarget(false);
        star->starGauge = gauge;
    }
    star->animationPlayer = player(slot, "Jump", "ChallengeStarJump");
    return star;
}

// Works for any component with a challengeStarList and a challengeText, so both list kinds share
// one layout and differ in type, name and gauge.
template <class List>
List* buildStarRow(engine::SceneObject& parent, const char* name, bool withGauge) {
    auto& root = *Parts::Child(parent, name, {0, -90}, {600, 160});
    auto* list = root.AddComponent<List>();
    for (int i = 0; i < kStars; ++i) {
        // Stars are added from left to right, so a star's place in the list is also its position
        // on screen.
        list->challengeStarList.push_back(buildStar(root, i, withGauge));
    }
    auto& textObject = *Parts::Child(root, "ChallengeText", {0, -50}, {580, 44});
    textObject.AddComponent<engine::CanvasGroup>();
    auto* text = textObject.AddComponent<UIChallengeText>();
    text->challengeTextRoot = Parts::Child(textObject, "Root", {0, 0}, {580, 44});
    text->clearedChallengeColor = kCleared;
    text->notClearedChallengeColor = engine::Color::White();
    for (int i = 0; i < kStars; ++i) {
        // All three marks start at the same spot in the text object; no layout is given to them
        // here.
        text->challengeDescriptionStar.push_back(
            Parts::Panel(textObject, "DescriptionStar", {0, 0}, {24, 24}, engine::Color::White()));
    }
    text->animationPlayer = player(textObject, "SlideIn", "ChallengeTextSlideIn");
    list->challengeText = text;
    return list;
}

}  // namespace

UPuzzleSetupStageInfo* BuildPuzzleSetupStageInfo(engine::SceneObject& parent,
                                                 engine::Vec2 position) {
    auto& root = *Parts::Child(parent, "StageInfo", position, {600, 360});
    auto* info = root.AddComponent<UPuzzleSetupStageInfo>();
    info->nomalStagePanel = Parts::PlainSprite(kNormalPanel);
    info->bossStagePanel = Parts::PlainSprite(kBossPanel);
    info->panelBg = Parts::Panel(root, "PanelBg", {0, 80}, {600, 200}, engine::Color::White());
    // The normal panel is the starting look, and the boss sprite is kept beside it for switching.
    info->panelBg->SetSprite(info->nomalStagePanel);
    // The normal and boss images share position and size, so showing one in place of the other
    // does not shift the block.
    info->nomalStagemapImage =
        Parts::Panel(root, "NomalStagemapImage", {-210, 80}, {160, 160}, engine::Color::White());
    info->bossStagemapImage =
        Parts::Panel(root, "BossStagemapImage", {-210, 80}, {160, 160}, engine::Color::White());
    info->stagemapNameText = Parts::Text(root, "StagemapNameText", {70, 150}, {400, 36}, 22);
    info->stageNameText = Parts::Text(root, "StageNameText", {70, 110}, {400, 40}, 28);
    info->clearConditionTextRoot =
        Parts::Child(root, "ClearConditionTextRoot", {70, 60}, {400, 40});
    Parts::Text(root, "HighScoreLabel", {-10, 16}, {160, 32}, 20)->SetText("ハイスコア");
    info->highScoreText = Parts::Text(root, "HighScoreText", {150, 16}, {200, 32}, 24);
    info->challengeList = buildStarRow<UIChallengeList>(root, "ChallengeList", false);
    auto* total = buildStarRow<UITotalChallengeList>(root, "TotalChallengeList", true);
    // This row lies in the same place as the one above it and differs by its gauges and the value
    // text.
    total->userCurrentValueText =
        Parts::Text(total->Owner(), "UserCurrentValueText", {250, 30}, {100, 32}, 20);
    info->totalChallengeList = total;
    return info;
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
