#include "Scenes/PuzzleResult/PuzzleResultViewTemplate.h"

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/PlayerRewardTemplate.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"
#include "Scenes/PuzzleResult/ResultPanelsTemplate.h"
#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"
#include "Scenes/PuzzleResult/UIComponents/UIPuzzleResult.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::PuzzleResult {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
namespace ResultCommon = Scenes::Common::PuzzleResult::UIComponents;
using Zavel::Common::UIComponents::DigitSprites;
using Zavel::Common::UIComponents::UINumberTexture;

constexpr engine::Color kBackground{1, 1, 1, 1};
constexpr engine::Color kBand{1, 1, 1, 0.85f};

// Each clip of the view moves one of its children, named as the clip's track says.
constexpr const char* kClips[] = {"NomalPanel", "BossPanel", "ClearMission",    "BossPannelDelite",
                                  "PlayReward", "Footer",    "PuzzleMemberList"};

template <class T>
T* place(T* component, engine::Vec2 position) {
    engine::RectTransform::Of(component->Owner()).SetAnchoredPosition(position);
    return component;
}

engine::SceneObject* canvasRoot(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("PuzzleResult", &parent);
    engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(1);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 1136});
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

ResultCommon::UIScore* buildScore(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "Score", {0, -35}, {480, 72});
    auto* number = UINumberTexture::Create(DigitSprites::Standard());
    number->Owner().SetName("ScoreNumber");
    number->Owner().SetParent(object, false);
    number->SetAlignment(engine::Alignment::MiddleCenter);
    engine::RectTransform::Of(number->Owner()).SetSizeDelta({480, 72});
    auto* score = object->AddComponent<ResultCommon::UIScore>();
    score->scoreTexture = number;
    return score;
}

ResultCommon::UIBonusText* buildStagemapBonus(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "StagemapBonus", {-240, -35}, {150, 36});
    auto* bonus = object->AddComponent<ResultCommon::UIBonusText>();
    bonus->bonusPercentText = Parts::Text(*object, "Percent", {0, 0}, {160, 36}, 22);
    return bonus;
}

ResultCommon::UIFooter* buildFooter(engine::SceneObject& root) {
    auto& band = Parts::Panel(root, "Footer", {0, -518}, {640, 100}, kBand)->Owner();
    band.AddComponent<engine::CanvasGroup>();
    auto* footer = band.AddComponent<ResultCommon::UIFooter>();
    footer->nextButton =
        Parts::Button(band, "NextButton", {0, 0}, {240, 80}, Parts::OkColor, "次へ");
    footer->okButton = Parts::Button(band, "OkButton", {140, 0}, {220, 80}, Parts::OkColor, "OK");
    footer->retryButton =
        Parts::Button(band, "RetryButton", {-140, 0}, {220, 80}, Parts::CancelColor, "リトライ");
    return footer;
}

}  // namespace

engine::SceneObject* BuildPuzzleResultView(engine::SceneObject& parent) {
    engine::SceneObject* root = canvasRoot(parent);
    auto* view = root->AddComponent<UIComponents::UIPuzzleResult>();
    engine::Image* background = Parts::Panel(*root, "Background", {0, 0}, {640, 1136}, kBackground);
    background->SetRaycastTarget(false);
    view->bgColorImageList.push_back(background);

    view->headerRoot = Parts::Child(*root, "HeaderRoot", {0, 0}, {640, 1136});
    view->stageNamePanel = place(BuildStageNamePanel(*root), {0, 405});
    view->uiNomalPanel = place(BuildNomalPanel(*root), {0, 220});
    view->uiBossPanel = place(BuildBossPanel(*root), {0, 220});
    view->resultIcon = place(BuildResultIcon(*root), {250, 407});

    view->clearMissionRoot = Parts::Child(*root, "ClearMission", {0, 35}, {600, 60});
    view->clearMissionRoot->AddComponent<engine::CanvasGroup>();
    view->clearConditionTextRoot =
        Parts::Child(*view->clearMissionRoot, "ClearConditionText", {0, 0}, {600, 60});

    view->uiScore = buildScore(*root);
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
    view->footer = buildFooter(*root);

    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    for (const char* clip : kClips) {
        if (engine::ClipPtr data = Scenes::Common::PuzzleResult::ResultViewClip(clip)) {
            player->AddClip(clip, data);
        }
    }
    view->animationPlayer = player;
    return root;
}

}  // namespace Zavel::Scenes::PuzzleResult
