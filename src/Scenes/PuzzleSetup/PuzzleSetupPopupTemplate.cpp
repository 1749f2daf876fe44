/*
 * Builds the puzzle setup popup's object tree in code and registers the builder under its asset
 * path. The builder makes a root with a window on it, lets three other builders fill the window,
 * and stores what they return in the references PuzzleSetupPopup declares as its template. It only
 * lays out and connects parts: no click action is set and no clip is played here.
 */
#include "Scenes/PuzzleSetup/PuzzleSetupPopupTemplate.h"

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemListTemplate.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupStageInfoTemplate.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/PuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

// The three blocks are authored at their own sizes; on the popup's window they are drawn
// smaller so that all of them fit one screen.
template <class T>
T* Scaled(T* block, float scale) {
    // The scale sits on the block's own transform, so its children shrink with it while its place
    // in the window stays as given; z stays 1 because the block is flat.
    block->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    return block;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    // A screen-sized root, so that the header the popup brings along sits at the top.
    auto& root = *Parts::Child(parent, "PuzzleSetup", {0, 0}, {640, 1136});
    // The popup component comes first because every part built below is stored in one of its
    // references.
    auto* popup = root.AddComponent<PuzzleSetupPopup>();
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // Measured between centres, the window spans y from -560 to 440 on a root that reaches from
    // -568 to 568, which leaves 128 free above it.
    auto& window = Parts::Panel(root, "Window", {0, -60}, {620, 1000}, Parts::FrameColor)->Owner();
    // The window gets a canvas group of its own; the popup's canvasGroup reference is the root's.
    window.AddComponent<engine::CanvasGroup>();

    popup->setupStageInfo =
        Scaled(UIComponents::BuildPuzzleSetupStageInfo(window, {0, 330}), 0.75f);
    popup->setupDeckList = Scaled(UIComponents::BuildPuzzleSetupDeckList(window, {0, 20}), 0.65f);
    popup->setupItemList = Scaled(
        Zavel::Scenes::Common::PuzzleSetup::BuildPuzzleSetupItemList(window, {0, -290}), 0.6f);

    popup->backButton =
        Parts::Button(window, "BackButton", {-200, -470}, {170, 64}, Parts::CancelColor, "戻る");
    popup->stageRewardButton = Parts::Button(window, "StageRewardButton", {0, -470}, {170, 64},
                                             Parts::CancelColor, "報酬");
    popup->gameStartButton = Parts::Button(window, "GameStartButton", {200, -470}, {170, 64},
                                           Parts::OkColor, "スタート");
    auto* animation = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // With auto play off, the default clip does not start merely because the popup appears.
    animation->SetAutoPlay(false);
    animation->SetDefaultClip(PuzzleSetupClip("PuzzleSetupDefault"));
    popup->animationPlayer = animation;
    return &root;
}

}  // namespace

void RegisterPuzzleSetupPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Zavel::Scenes::Common::Dialog::AssetPath(Zavel::Scenes::Common::Dialog::AssetBundleItem::
                                                     Scenes__PuzzleSetup__UITemplates__PuzzleSetup),
        buildPopup);
}

}  // namespace Zavel::Scenes::PuzzleSetup
