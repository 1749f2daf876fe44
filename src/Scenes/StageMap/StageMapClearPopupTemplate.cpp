/*
 * Builds the normal and hard map clear popups in code and registers each under its own asset path.
 * Each builder makes a full-size back panel, adds its popup class and places its character layers.
 * BuildClearPopupCommon then adds the parts both share and stores them in the base class's fields.
 * The normal popup also gets a picture ticker, two more character layers and a timer clip.
 */
#include "Scenes/StageMap/StageMapClearPopupTemplate.h"

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapHardClearPopup.h"
#include "Scenes/StageMap/StageMapNormalClearPopup.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using ClearPopupItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

// At an alpha of 0.94 the map beneath shows through only faintly.
constexpr engine::Color kClearBack{0.16f, 0.1f, 0.3f, 0.94f};
constexpr engine::Color kClearRow{0.93f, 0.9f, 0.84f, 1};
// Both the width and the height of the ticker's base picture.
constexpr float kTickerPictureSize = 200;

// What both maps' popups hold: the title, the cleared name, the character, the reward rows
// and OK. The character sits above the rows, over whatever the normal popup puts behind it.
void BuildClearPopupCommon(StageMapClearPopup& popup, engine::SceneObject& root) {
    auto* title = Parts::Text(root, "DialogTitleText", {0, 480}, {560, 56}, 34);
    title->SetColor(engine::Color::White());
    popup.dialogTitleText = title;
    auto* nameImage =
        Parts::Panel(root, "StageMapNameImage", {0, 390}, {480, 90}, engine::Color::White());
    nameImage->SetRaycastTarget(false);
    popup.stageMapNameImage = nameImage;
    // Measured from the centre, the rows cover y from -375 to -145. That keeps them clear of OK,
    // whose top is at -410, and of the character, whose lower edge is at -80.
    auto& rows = Parts::ScrollColumn(root, {0, -260}, {520, 230}, 10);
    popup.rewardContentArea = &rows;
    auto* row = Parts::Panel(rows, "RewardCloneBase", {0, 0}, {500, 90}, kClearRow);
    row->SetRaycastTarget(false);
    // Neither this child nor the text below is kept in a field, so their names are the only handle
    // on them and must match what the row's users expect.
    Parts::Child(row->Owner(), "ItemIcon", {-200, 0}, {80, 80});
    Parts::Text(row->Owner(), "RewadrNameText", {40, 0}, {360, 40}, 26);
    popup.rewardCloneBase = &row->Owner();
    popup.okButton = Parts::Button(root, "OkButton", {0, -450}, {240, 80}, Parts::OkColor, "OK");
}

// Every layer gets the same place and size, so layers made by repeated calls lie exactly over one
// another. They take no touches.
engine::Image* CharacterLayer(engine::SceneObject& root, const char* name) {
    auto* image = Parts::Panel(root, name, {0, 110}, {300, 380}, engine::Color::White());
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* BuildNormalClearPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "NormalStageMapClearPopup", {0, 0}, {640, 1136}, kClearBack)->Owner();
    auto* popup = root.AddComponent<StageMapNormalClearPopup>();
    // The ticker behind the character, its base picture one width wide.
    auto* ticker = Parts::Child(root, "SceneCardScrollRoot", {0, 110}, {0, 0});
    // The ticker's root has no size: it only gives the pictures an origin, at the same height of
    // 110 as the character layers.
    popup->sceneCardScrollRoot = ticker;
    auto* base = Parts::Panel(*ticker, "ScrollSceneCardImageBase", {0, 0},
                              {kTickerPictureSize, kTickerPictureSize}, engine::Color::White());
    base->SetRaycastTarget(false);
    popup->scrollSceneCardImageBase = base;
    // Created after the ticker so that the characters are drawn over it; among themselves the
    // three layers stack in this order.
    popup->scrollCharacterImage = CharacterLayer(root, "ScrollCharacterImage");
    popup->characterImage = CharacterLayer(root, "CharacterImage");
    popup->characterAddImage = CharacterLayer(root, "CharacterAddImage");
    // The timer shows nothing. It only carries a clip that starts by itself, and the popup keeps
    // its player.
    auto* timer = Parts::Child(root, "Timer", {0, 0}, {0, 0});
    auto* clip = timer->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    clip->SetDefaultClip(Common::ChromeClip("StageMapClearTimer"));
    clip->SetAutoPlay(true);
    popup->scrollAnimationTimerAnimation = clip;
    // Runs after the layers above, which puts the shared rows and OK in front of them.
    BuildClearPopupCommon(*popup, root);
    return &root;
}

engine::SceneObject* BuildHardClearPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "HardStageMapClearPopup", {0, 0}, {640, 1136}, kClearBack)->Owner();
    auto* popup = root.AddComponent<StageMapHardClearPopup>();
    // The hard popup has a single character layer and nothing moving behind it.
    popup->characterImage = CharacterLayer(root, "CharacterImage");
    BuildClearPopupCommon(*popup, root);
    return &root;
}

}  // namespace

// StageMapClearPopup::Open asks for these same two items, so each builder must stay with the item
// of its own map type: a swap would produce a root without the popup class that Open requests.
void RegisterStageMapClearPopupTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        Common::Dialog::AssetPath(
            ClearPopupItem::
                Scenes__StageMap__StageMapClearPopup__UITemplates__NormalStageMapClearPopup),
        BuildNormalClearPopup);
    templates.Register(
        Common::Dialog::AssetPath(
            ClearPopupItem::
                Scenes__StageMap__StageMapClearPopup__UITemplates__HardStageMapClearPopup),
        BuildHardClearPopup);
}

}  // namespace Zavel::Scenes::StageMap
