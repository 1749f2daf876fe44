/*
 * Builds the level-up popup's object tree in code and stores each part in the matching field of
 * UIPlayerLvUpPopup, which later fills them with a player's data. The builder is registered under
 * the asset path of the same bundle item that UIPlayerLvUpPopup::Open asks for. The animation file
 * is read once, on the first build.
 */
#include "Scenes/PlayerLvUp/PlayerLvUpTemplate.h"

#include <memory>

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PlayerLvUp/MaterialImageColor.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::PlayerLvUp {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace Digits = Zavel::Common::UIComponents::UIDigitFixNumber;

constexpr engine::Color kBackdrop{0.2f, 0.45f, 0.75f, 1};
// Also the party size up to which every member is scattered: setFuboImages leaves the first one
// out from five members on.
constexpr int kScattered = 4;
// Three digit images, enough for levels up to 999; at 72 each the row is 216 wide.
constexpr int kLevelPlaces = 3;
constexpr float kDigitWidth = 72;

// The blocks' flash track needs its property before the file is read.
const Zavel::Common::Scene::ClipFile& clips() {
    // The initialiser runs once, on the first call, which fixes the order of registration and
    // reading; later builds reuse the loaded file.
    static const Zavel::Common::Scene::ClipFile file = [] {
        MaterialImageColor::RegisterClipProperty();
        return Zavel::Common::Scene::ClipFile("animation/player_lvup.anim");
    }();
    return file;
}

}  // namespace

engine::SceneObject* BuildPlayerLvUpPopup(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "PlayerLvUp", {0, 0}, {600, 820});
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<UIPlayerLvUpPopup>();
    Parts::Panel(root, "Backdrop", {0, 0}, {600, 820}, kBackdrop);

    auto& level = *Parts::Child(root, "LevelNum", {0, 280}, {kDigitWidth * kLevelPlaces, 90});
    for (int p = 0; p < kLevelPlaces; ++p) {
        Parts::Child(level, "Place", {0, 0}, {kDigitWidth, kDigitWidth})
            ->AddComponent<engine::Image>()
            ->SetRaycastTarget(false);
    }
    // The component is given the row that holds the place images, the digit sprites and the width
    // of one digit; the level itself is set when the popup opens.
    auto* digits = level.AddComponent<Digits::UIDigitFixNumberImageInt>();
    digits->imageRoot = &engine::RectTransform::Of(level);
    digits->numSprite = Zavel::Common::UIComponents::DigitSprites::Standard().numbers;
    digits->numberWidth = kDigitWidth;
    digits->align = Digits::EAlign::Center;
    popup->levelNumImage = digits;

    auto& scatter = *Parts::Child(root, "Scatter", {0, 100}, {560, 200});
    for (int i = 0; i < kScattered; ++i) {
        // The blocks zigzag around the centre: x runs -210, -70, 70, 210 while y alternates -30,
        // 30, -30, 30.
        popup->scatteredFuboImageList.push_back(
            Parts::Panel(scatter, "ScatteredFubo", {-210.0f + 140.0f * i, (i % 2) * 60.0f - 30},
                         {80, 80}, engine::Color::White()));
    }
    // The outer object carries the position and the inner Block stays at its origin. The popup's
    // field refers to the inner image.
    popup->jumpFuboImage1 = Parts::Panel(*Parts::Child(root, "JumpFubo1", {-120, -40}, {110, 110}),
                                         "Block", {0, 0}, {110, 110}, engine::Color::White());
    popup->jumpFuboImage2 = Parts::Panel(*Parts::Child(root, "JumpFubo2", {120, -40}, {110, 110}),
                                         "Block", {0, 0}, {110, 110}, engine::Color::White());
    // The jumping blocks flash on their own as they land: one material, a copy each.
    const auto flash = std::make_shared<engine::Material>("PlayerLvUpFuboFlash");
    for (engine::Image* block : {popup->jumpFuboImage1.Get(), popup->jumpFuboImage2.Get()}) {
        // Added to the object that holds the image, because MaterialImageColor looks for the image
        // on its own owner.
        block->Owner().AddComponent<MaterialImageColor>()->mat = flash;
    }

    auto& rewards = *Parts::Child(root, "Rewards", {0, -200}, {520, 160});
    // The column stacks the copies of RewardListItem that setRewardText adds under this parent.
    // With size control and expansion off, each line keeps its 520 by 34; four lines with their
    // gaps take 4 * 34 + 3 * 4 = 148 of the 160 available.
    auto* column = rewards.AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    popup->rewardListItem = Parts::Text(rewards, "RewardListItem", {0, 0}, {520, 34}, 22);

    popup->okButton = Parts::Button(root, "OkButton", {0, -340}, {220, 80}, Parts::OkColor, "OK");
    popup->playableDirector = root.AddComponent<engine::TimelinePlayer>();
    // playAnimation checks both timelines for null before it plays either.
    popup->firstTimeline = clips().GetTimeline("PlayerLvUpFirst");
    popup->loopTimelineAsset = clips().GetTimeline("PlayerLvUpLoop");
    return &root;
}

void RegisterPlayerLvUpTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::Scenes__PlayerLvUp__UITemplates__PlayerLvUp),
        BuildPlayerLvUpPopup);
}

}  // namespace Zavel::Scenes::PlayerLvUp
