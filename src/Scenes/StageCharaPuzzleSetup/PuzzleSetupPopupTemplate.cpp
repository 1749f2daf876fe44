/*
 * Assembles the setup popup from code-built blocks and registers that builder under the popup's
 * asset path. The builder puts the PuzzleSetupPopup component on the root first, then creates each
 * block, button, sprite and clip and stores it in the popup's fields as it goes. Layout and wiring
 * happen here; filling the blocks with stage and deck data is left to their own Init methods.
 */
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopupTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemListTemplate.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupStageInfoTemplate.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

// Plate colour of the start button's disabled look, a flat grey against the OkColor of the enabled
// one.
constexpr engine::Color kStartRefused{0.55f, 0.55f, 0.58f, 1};

// The blocks are authored at their own sizes; on the popup's window they are drawn smaller so
// that all of them fit one screen.
template <class T>
T* ScaledBlock(T* block, float scale) {
    // Scaling the block's root shrinks its children with it, so their authored offsets stay valid:
    // the 600x360 stage block at 0.75 covers 450x270.
    block->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    return block;
}

engine::SceneObject* buildCharaSetupPopup(engine::SceneObject& parent) {
    // A screen-sized root, so that the header the popup brings along sits at the top.
    auto& root = *Parts::Child(parent, "CharaPuzzleSetup", {0, 0}, {640, 1136});
    // The popup component sits on the root, not on the window, together with the canvas group and
    // the animation player it refers to.
    auto* popup = root.AddComponent<PuzzleSetupPopup>();
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // Set 60 below the root's own position, which leaves the space above it for the header.
    auto& window = Parts::Panel(root, "Window", {0, -60}, {620, 1000}, Parts::FrameColor)->Owner();
    window.AddComponent<engine::CanvasGroup>();

    popup->setupStageInfo =
        ScaledBlock(UIComponents::BuildPuzzleSetupStageInfo(window, {0, 330}), 0.75f);
    popup->setupDeckList =
        ScaledBlock(UIComponents::BuildPuzzleSetupDeckList(window, {0, 20}), 0.65f);
    popup->setupItemList = ScaledBlock(
        Zavel::Scenes::Common::PuzzleSetup::BuildPuzzleSetupItemList(window, {0, -290}), 0.6f);

    popup->backButton =
        Parts::Button(window, "BackButton", {-200, -470}, {170, 64}, Parts::CancelColor, "戻る");
    // Mirrors the back button at the same height and size, 200 to the right where that one is 200
    // to the left.
    popup->gameStartButton = Parts::Button(window, "GameStartButton", {200, -470}, {170, 64},
                                           Parts::OkColor, "スタート");
    // Both looks are made once here and kept on the popup, so changing the button's state needs
    // only a sprite swap.
    popup->enableGameStartButtonSprite = Parts::PlainSprite(Parts::OkColor);
    popup->disableGameStartButtonSprite = Parts::PlainSprite(kStartRefused);
    // The image's colour tints the looks: white lets each show its own.
    engine::Image& startPlate = *popup->gameStartButton->GetImage();
    startPlate.SetColor(engine::Color::White());
    startPlate.SetSprite(popup->enableGameStartButtonSprite);

    auto* animation = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Without autoplay no clip runs by itself when the popup appears; the popup starts them
    // through animationPlayer.
    animation->SetAutoPlay(false);
    animation->SetDefaultClip(Zavel::Scenes::PuzzleSetup::PuzzleSetupClip("PuzzleSetupDefault"));
    // The keys are the popup's own constants, so the names it plays and the names registered here
    // cannot drift apart.
    animation->AddClip(PuzzleSetupPopup::NotiesInClip,
                       Zavel::Scenes::PuzzleSetup::PuzzleSetupClip("CharaSetupNotiesIn"));
    animation->AddClip(PuzzleSetupPopup::NotiesOutClip,
                       Zavel::Scenes::PuzzleSetup::PuzzleSetupClip("CharaSetupNotiesOut"));
    popup->animationPlayer = animation;
    return &root;
}

}  // namespace

void RegisterPuzzleSetupPopupTemplate(engine::TemplateRegistry& templates) {
    // Passes the builder function itself, not a finished popup, so the signature of
    // buildCharaSetupPopup must stay the one the registry accepts.
    templates.Register(Zavel::Scenes::Common::Dialog::AssetPath(
                           Zavel::Scenes::Common::Dialog::AssetBundleItem::
                               Scenes__StageCharaPuzzleSetup__UITemplates__CharaPuzzleSetup),
                       buildCharaSetupPopup);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup
