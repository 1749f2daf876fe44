/*
 * Builds the star reward popup's tree of panels, texts and one button, and registers the builder
 * under the popup's asset path. The builder sets the five Refs that the popup uses in Initialize
 * and remaps when it is copied.
 */
#include "Scenes/StageMap/StageMapStarRewardPopupTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapStarRewardPopup.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;

constexpr engine::Color kRow{0.93f, 0.9f, 0.84f, 1};

engine::SceneObject* BuildStarRewardPopup(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "StageMapStarGetPopup", {0, 0}, {560, 600}, Parts::FrameColor)
                     ->Owner();
    auto* popup = root.AddComponent<StageMapStarRewardPopup>();
    popup->dialogTitleText = Parts::Text(root, "DialogTitleText", {0, 250}, {500, 48}, 30);
    popup->starCountText = Parts::Text(root, "StarCountText", {0, 180}, {520, 40}, 22);
    auto* area = Parts::Child(root, "RewardContentArea", {0, -20}, {500, 300});
    popup->rewardContentArea = area;
    auto* row = Parts::Panel(*area, "RewardCloneBase", {0, 0}, {480, 90}, kRow);
    // The row's panel is kept out of raycasts, so it doesn't take touches meant for what lies
    // under it.
    row->SetRaycastTarget(false);
    // The row is filled by finding its children by name, so this name and the text's below must
    // stay exactly as they are.
    Parts::Child(row->Owner(), "ItemIcon", {-190, 0}, {80, 80});
    Parts::Text(row->Owner(), "RewadrNameText", {40, 0}, {340, 40}, 24);
    popup->rewardCloneBase = &row->Owner();
    popup->okButton = Parts::Button(root, "OkButton", {0, -240}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

void RegisterStageMapStarRewardPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::
                Scenes__StageMap__StageMapStarGetPopup__UITemplates__StageMapStarGetPopup),
        BuildStarRewardPopup);
}

}  // namespace Zavel::Scenes::StageMap
