/*
 * Assembles the stage-map result screen in code: one root object, the view component whose fields
 * point at the parts, and an animation player holding the view's clips. place() sets the position
 * of parts whose builders leave it to the caller, and BuildPuzzleResultView stores each result on
 * the view. Siblings built later draw over earlier ones, so the order of the calls is part of the
 * layout.
 */
#include "Scenes/PuzzleResult/PuzzleResultViewTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/PlayerRewardTemplate.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"
#include "Scenes/Common/PuzzleResult/ResultWidgetsTemplate.h"
#include "Scenes/PuzzleResult/ResultPanelsTemplate.h"
#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"
#include "Scenes/PuzzleResult/UIComponents/UIPuzzleResult.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::PuzzleResult {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
namespace ResultCommon = Scenes::Common::PuzzleResult::UIComponents;

constexpr engine::Color kBackground{1, 1, 1, 1};

// Each clip of the view moves one of its children, named as the clip's track says.
constexpr const char* kClips[] = {"NomalPanel", "BossPanel", "ClearMission",    "BossPannelDelite",
                                  "PlayReward", "Footer",    "PuzzleMemberList"};

// Moves the object that owns the component, so a builder must return a component on its panel's
// root; one from an inner child would shift that child alone. Handing back the same typed pointer
// lets the call sit inside an assignment to a view field.
template <class T>
T* place(T* component, engine::Vec2 position) {
    engine::RectTransform::Of(component->Owner()).SetAnchoredPosition(position);
    return component;
}

ResultCommon::UIBonusText* buildStagemapBonus(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "StagemapBonus", {-240, -35}, {150, 36});
    auto* bonus = object->AddComponent<ResultCommon::UIBonusText>();
    bonus->bonusPercentText = Parts::Text(*object, "Percent", {0, 0}, {160, 36}, 22);
    return bonus;
}

}  // namespace

engine::SceneObject* BuildPuzzleResultView(engine::SceneObject& parent) {
    engine::SceneObject* root =
        Scenes::Common::PuzzleResult::BuildResultCanvas(parent, "PuzzleResult");
    auto* view = root->AddComponent<UIComponents::UIPuzzleResult>();
    engine::Image* background = Parts::Panel(*root, "Background", {0, 0}, {640, 1136}, kBackground);
    // The background covers the whole 640 by 1136 area, so it must not catch taps itself.
    background->SetRaycastTarget(false);
    view->bgColorImageList.push_back(background);

    view->headerRoot = Parts::Child(*root, "HeaderRoot", {0, 0}, {640, 1136});
    view->stageNamePanel = place(BuildStageNamePanel(*root), {0, 405});
    view->uiNomalPanel = place(BuildNomalPanel(*root), {0, 220});
    // The same spot as the panel above: both cover 560 by 300 around y 220, and this one lies on
    // top because it is built later.
    view->uiBossPanel = place(BuildBossPanel(*root), {0, 220});
    view->resultIcon = place(BuildResultIcon(*root), {250, 407});

    view->clearMissionRoot = Parts::Child(*root, "ClearMission", {0, 35}, {600, 60});
    // The group gives the whole clear-mission row one alpha, so the row can fade together with its
    // children.
    view->clearMissionRoot->AddComponent<engine::CanvasGroup>();
    view->clearConditionTextRoot =
        Parts::Child(*view->clearMissionRoot, "ClearConditionText", {0, 0}, {600, 60});

    view->uiScore = Scenes::Common::PuzzleResult::BuildResultScore(*root);
    view->stagemapBonus = buildStagemapBonus(*root);
    view->playResultButton =
        Parts::Button(*root, "PlayResultButton", {250, -35}, {120, 56}, Parts::CancelColor, "詳細");
    view->challengeList = UIComponents::BuildResultChallengeList(*root, {0, -130});
    view->totalChallengeList = UIComponents::BuildResultTotalChallengeList(*root, {0, -130});
    // The reward panel first, so that the stage's high score reads over its top.
    view->playerRewardResult =
        place(Scenes::Common::PuzzleResult::BuildPlayerReward(*root), {0, -335});
    view->stageHighScore = place(BuildStageHighScore(*root), {0, -215});
    view->puzzleMemberResult =
        place(Scenes::Common::PuzzleResult::BuildPuzzleMemberList(*root), {0, -209});
    view->footer = Scenes::Common::PuzzleResult::BuildResultFooter(*root);

    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Nothing moves when the view is created; a clip runs once code starts it through the view's
    // animationPlayer.
    player->SetAutoPlay(false);
    for (const char* clip : kClips) {
        // A name without clip data is skipped, so the player can hold fewer clips than kClips
        // lists.
        if (engine::ClipPtr data = Scenes::Common::PuzzleResult::ResultViewClip(clip)) {
            player->AddClip(clip, data);
        }
    }
    view->animationPlayer = player;
    return root;
}

}  // namespace Zavel::Scenes::PuzzleResult
