/*
 * Builds in code the object tree that the result scene loads as a template. The root carries the
 * view component, and each part made under it is stored in one of the view's fields, which is how
 * the view reaches its widgets. Score, rewards, member list and footer come from builders shared
 * between result screens, while the name band, card panel and purpose line are made here. The
 * root's animation player gets its clips by name, from this screen's own clip file and from the
 * shared ones.
 */
#include "Scenes/StageCharaPuzzleResult/StageCharaResultTemplates.h"

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/PlayerRewardTemplate.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "Scenes/Common/PuzzleResult/PuzzleResultTemplates.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"
#include "Scenes/Common/PuzzleResult/ResultWidgetsTemplate.h"
#include "Scenes/StageCharaPuzzleResult/UIComponents/UIPuzzleResult.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
namespace ResultShared = Scenes::Common::PuzzleResult;
using Scenes::Common::Dialog::AssetBundleItem;
using Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kCharaBackground{1, 0.97f, 0.95f, 1};
constexpr engine::Color kCharaFrame{0.93f, 0.55f, 0.62f, 1};
constexpr engine::Color kNameBand{0.98f, 0.86f, 0.88f, 1};

// The clip file object is made on the first call and kept for later ones. Callers check the
// result, since a name may yield no clip.
engine::ClipPtr charaResultClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/chara_result.anim");
    return file.Get(name);
}

// Moves a part that a shared builder has already placed, and returns the same pointer so that the
// call can sit inside an assignment.
template <class T>
T* placeAt(T* component, engine::Vec2 position) {
    engine::RectTransform::Of(component->Owner()).SetAnchoredPosition(position);
    return component;
}

UIComponents::UICharaPanel* buildCharaPanel(engine::SceneObject& root) {
    engine::Image* frame = Parts::Panel(root, "CharaPanel", {0, 220}, {380, 250}, kCharaFrame);
    // Decoration only: as no raycast target, it leaves taps to the widgets behind it.
    frame->SetRaycastTarget(false);
    frame->Owner().AddComponent<engine::CanvasGroup>();
    auto* panel = frame->Owner().AddComponent<UIComponents::UICharaPanel>();
    // The image is 20 units smaller than the frame in both directions, 360 by 230 inside 380 by
    // 250, so the frame's colour shows around it.
    panel->stagemapImage =
        Parts::Panel(frame->Owner(), "StagemapImage", {0, 0}, {360, 230}, {1, 1, 1, 1});
    panel->stagemapImage->SetRaycastTarget(false);
    return panel;
}

UIComponents::UIStageNamePanel* buildStageNamePanel(engine::SceneObject& root) {
    // Sits above the card panel without touching it: the band's lower edge is at 405 - 40 = 365,
    // the panel's upper edge at 220 + 125 = 345.
    engine::Image* band = Parts::Panel(root, "StageNamePanel", {0, 405}, {560, 80}, kNameBand);
    band->SetRaycastTarget(false);
    band->Owner().AddComponent<engine::CanvasGroup>();
    auto* panel = band->Owner().AddComponent<UIComponents::UIStageNamePanel>();
    panel->stageNameText = Parts::Text(band->Owner(), "StageNameText", {0, 0}, {520, 44}, 30);
    return panel;
}

// The card's result, in the order the steps show its parts from the top down.
engine::SceneObject* buildCharaPuzzleResult(engine::SceneObject& parent) {
    engine::SceneObject* root = ResultShared::BuildResultCanvas(parent, "CharaPuzzleResult");
    auto* view = root->AddComponent<UIComponents::UIPuzzleResult>();
    // Made before the other parts because later siblings are drawn over earlier ones; it fills the
    // 640 by 1136 layout.
    Parts::Panel(*root, "Background", {0, 0}, {640, 1136}, kCharaBackground)
        ->SetRaycastTarget(false);

    view->headerRoot = Parts::Child(*root, "HeaderRoot", {0, 0}, {640, 1136});
    view->stageNamePanel = buildStageNamePanel(*root);
    view->uiCharaPanel = buildCharaPanel(*root);
    view->clearPurposeRoot = Parts::Child(*root, "ClearPurpose", {0, 50}, {600, 56});
    // The group gives the whole purpose line one alpha, so it can be faded as a unit.
    view->clearPurposeRoot->AddComponent<engine::CanvasGroup>();
    view->purposeText = Parts::Text(*view->clearPurposeRoot, "PurposeText", {0, 0}, {600, 48}, 26);
    view->uiScore = ResultShared::BuildResultScore(*root);
    // Reaches to 250 + 60 = 310 on the right, 10 units inside the layout's half width of 320.
    view->playResultButton =
        Parts::Button(*root, "PlayResultButton", {250, -35}, {120, 56}, Parts::CancelColor, "詳細");
    view->playerRewardResult = placeAt(ResultShared::BuildPlayerReward(*root), {0, -335});
    view->puzzleMemberResult = placeAt(ResultShared::BuildPuzzleMemberList(*root), {0, -209});
    view->footer = ResultShared::BuildResultFooter(*root);

    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Clips must wait for their step, so nothing may start when the object is created.
    player->SetAutoPlay(false);
    // Each name is both the key in the clip file and the key in the player, so its spelling has to
    // match on both sides. A clip that is not found is left out, not added as null.
    for (const char* clip : {"CharaPannel", "Purpose"}) {
        if (engine::ClipPtr data = charaResultClip(clip)) {
            player->AddClip(clip, data);
        }
    }
    // These come from the clips shared by the result views, matching the shared parts they belong
    // to.
    for (const char* clip : {"PlayReward", "Footer", "PuzzleMemberList"}) {
        if (engine::ClipPtr data = ResultShared::ResultViewClip(clip)) {
            player->AddClip(clip, data);
        }
    }
    return root;
}

}  // namespace

// The two paths are the ones CreateSceneUI asks for; a change of item here needs the same change
// there.
void RegisterStageCharaResultTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__StageCharaPuzzleResult__UITemplates__CharaPuzzleResult),
        buildCharaPuzzleResult);
    // The same surface as every result's blocker, under this scene's own path.
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__StageCharaPuzzleResult__UITemplates__AnimationBlocker),
        ResultShared::BuildAnimationBlocker);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
