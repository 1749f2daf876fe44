/*
 * Builds the header bar and the button row beside it in code, and registers the two builders under
 * their asset paths. Each builder puts its component on the root object, then creates the parts
 * and stores them in the component's template fields. Positions and sizes are fixed here, so the
 * component finds its parts through those fields and not by name.
 */
#include "Scenes/Common/Header/HeaderTemplates.h"

#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"

namespace Zavel::Scenes::Common::Header {
namespace {

namespace Parts = Dialog::TemplateParts;
using Dialog::AssetBundleItem;
using Dialog::AssetPath;

constexpr engine::Color kBar{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kHeart{0.93f, 0.3f, 0.42f, 1};
constexpr engine::Color kGauge{0.45f, 0.85f, 0.4f, 1};
constexpr engine::Color kPlus{0.98f, 0.7f, 0.2f, 1};
constexpr engine::Color kNew{0.9f, 0.15f, 0.15f, 1};
// The most hearts a player can hold at once in this project's tuning.
constexpr int kHeartIcons = 5;

Zavel::Common::UIComponents::UIText::UIText* whiteText(engine::SceneObject& parent,
                                                       const char* name, engine::Vec2 position,
                                                       engine::Vec2 size, int fontSize) {
    auto* text = Parts::Text(parent, name, position, size, fontSize);
    text->SetColor(engine::Color::White());
    return text;
}

engine::SceneObject* buildHeader(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "Header", {0, 508}, {640, 120}, kBar)->Owner();
    auto* header = root.AddComponent<Header>();
    header->levelText = whiteText(root, "LevelText", {-270, 24}, {80, 40}, 28);
    Parts::Panel(root, "ExpBack", {-270, -16}, {90, 14}, {0.1f, 0.15f, 0.2f, 1});
    auto* gauge = Parts::Panel(root, "ExpGauge", {-270, -16}, {90, 14}, kGauge);
    // The sprite is plain white, so the colour seen is the kGauge tint given to the panel. The
    // gauge has the same position and size as ExpBack, which shows where the gauge is not filled.
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    header->levelExpGauge = gauge;

    for (int i = 0; i < kHeartIcons; ++i) {
        // Steps of 34 put the five hearts at x = -190, -156, -122, -88 and -54. Each is 28 wide,
        // which leaves a gap of 6. The middle one shares its x with StaminaText.
        auto* heart = Parts::Panel(root, "Heart", {-190.0f + 34.0f * static_cast<float>(i), 22},
                                   {28, 28}, kHeart);
        heart->SetRaycastTarget(false);
        auto* player = heart->Owner().AddComponent<Zavel::Common::Animation::AnimationPlayer>();
        // Without this the spending animation could run as soon as a heart appears; it has to wait
        // until it is asked for.
        player->SetAutoPlay(false);
        player->AddClip(std::string(Zavel::Common::Animation::AnimationPlayer::DefaultClipName),
                        ChromeClip("HeartSpend"));
        // Appended from left to right, so index 0 is the leftmost heart and index 4 the rightmost.
        header->staminaIconList.emplace_back(player);
    }
    header->staminaText = whiteText(root, "StaminaText", {-122, -20}, {170, 30}, 20);
    header->staminaPlusButton = Parts::Button(root, "StaminaPlus", {-14, 22}, {36, 36}, kPlus, "+");
    header->fuboCoinText = whiteText(root, "FuboCoinText", {100, 22}, {170, 36}, 22);
    header->fuboCoinPlusButton =
        Parts::Button(root, "FuboCoinPlus", {200, 22}, {36, 36}, kPlus, "+");
    header->fuboGemText = whiteText(root, "FuboGemText", {100, -26}, {170, 36}, 22);
    header->fuboGemPlusButton =
        Parts::Button(root, "FuboGemPlus", {200, -26}, {36, 36}, kPlus, "+");
    return &root;
}

// Builds one slot of the row: the group object is returned, while its button and its new mark come
// back through the two reference parameters, overwriting what they held.
engine::SceneObject* group(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                           const char* label, Zavel::Common::UIComponents::UIButton*& button,
                           engine::SceneObject*& newIcon) {
    auto* g = Parts::Child(parent, name, position, {88, 88});
    button = Parts::Button(*g, "Button", {0, 0}, {80, 80}, Parts::CancelColor, label);
    newIcon = &Parts::Panel(*g, "New", {30, 30}, {26, 26}, kNew)->Owner();
    return g;
}

// The three groups sit 100 apart, at y = 100, 0 and -100, in the order in which the row fills its
// slots. A group is 88 high, so neighbours keep a gap of 12.
engine::SceneObject* buildOutside(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "HeaderOutsideButton", {250, 400}, {120, 300});
    auto* row = root->AddComponent<HeaderOutsideButton>();
    // Both variables are reused for the three groups, so a group's button and mark must be stored
    // in the row before the next call to group() replaces them.
    Zavel::Common::UIComponents::UIButton* button = nullptr;
    engine::SceneObject* mark = nullptr;
    row->infomationGroup = group(*root, "InfomationGroup", {0, 100}, "i", button, mark);
    row->infomationButton = button;
    row->infomationNewIcon = mark;
    row->presentBoxGroup = group(*root, "PresentBoxGroup", {0, 0}, "P", button, mark);
    row->presentButton = button;
    row->presentNewIcon = mark;
    // The count is a child of the mark, so it is shown and hidden together with it. At this point
    // `mark` still refers to the present box's mark.
    row->presentBoxCountText = whiteText(*mark, "Count", {0, 0}, {26, 26}, 14);
    row->settingGroup = group(*root, "SettingGroup", {0, -100}, "S", button, mark);
    row->settingButton = button;
    row->settingNewIcon = mark;
    return root;
}

}  // namespace

void RegisterHeaderTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__Header),
                       buildHeader);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
        buildOutside);
}

}  // namespace Zavel::Scenes::Common::Header
